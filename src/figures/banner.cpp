/*
 * Turns a banner, six numbers that each choose from a list of parts, into properties of a
 * material, and converts it between floats, whole numbers and text. Both components go through
 * Prepare, which fetches the shared parts and gives the image a material copy, before
 * SetBackground writes the cloth. UIBackgroundBanner also sets symbol and shape and stores what it
 * was given, while UIBanner does neither. An empty banner is ignored by both, but an entry outside
 * its list throws.
 */
#include "figures/banner.h"

#include "backend/catalogs/catalogs.h"
#include "platform/core/log.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/material.h"
#include "platform/scene/content.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

#include <fmt/format.h>

#include <cmath>

namespace vashtel {

namespace {

// An entry of a banner as an index into a list of count choices; the index is the caller's to keep
// inside the list, and one beyond it is reported rather than read.
std::size_t Index(const std::vector<float>& banner, std::size_t part, std::size_t count) {
    // A banner shorter than the part asked for ends here: one of four entries fails at part 4.
    if (part >= banner.size()) throw std::out_of_range(fmt::format("a banner has no part {}", part));
    auto index = static_cast<long>(std::trunc(banner[part]));
    // With an empty list every index is refused, so a catalog that lacks one of the lists throws
    // here instead of reading past its end.
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw std::out_of_range(fmt::format("banner part {} has no choice {}", part, index));
    return static_cast<std::size_t>(index);
}

// A path without a sprite leaves the property as it was, without an error.
void SetSprite(Material& material, std::string_view property, const std::string& path) {
    if (const Sprite* sprite = Sprites::Find(path)) material.SetSprite(property, *sprite);
}

}  // namespace

// The cases keep the order of a banner's entries and must agree with the positions passed to Index
// when drawing, or random banners would be drawn from the wrong list's length.
std::size_t BannerScriptableData::Count(std::size_t part) const {
    switch (part) {
        case 0: return symbols.size();
        case 1: return shapes.size();
        case 2: return patterns.size();
        case 3: return patternScales.size();
        case 4: return patternColorsA.size();
        case 5: return patternColorsB.size();
        default: return 0;
    }
}

std::vector<float> BannerScriptableData::GetRandomBanner(RandomSource& random) const {
    std::vector<float> banner;
    banner.reserve(kParts);
    for (std::size_t part = 0; part < kParts; ++part)
        banner.push_back(static_cast<float>(random.Range(0, static_cast<int>(Count(part)))));
    return banner;
}

// A missing key leaves its list empty, but one malformed colour throws and nothing is returned. In
// Shared the parts already held then stay, since the assignment is not reached.
BannerScriptableData BannerScriptableData::FromJson(const nlohmann::json& json) {
    BannerScriptableData data;
    auto colors = [](const nlohmann::json& list) {
        std::vector<Color> out;
        for (const auto& text : list) {
            Color color;
            if (!ParseColor(text.get<std::string>(), color))
                throw std::invalid_argument("a banner colour is not a colour: " + text.get<std::string>());
            out.push_back(color);
        }
        return out;
    };
    data.patterns = json.value("patterns", std::vector<std::string>{});
    data.patternScales = json.value("patternScales", std::vector<float>{});
    data.patternColorsA = colors(json.value("patternColorsA", nlohmann::json::array()));
    data.patternColorsB = colors(json.value("patternColorsB", nlohmann::json::array()));
    for (const auto& shape : json.value("shapes", nlohmann::json::array()))
        data.shapes.push_back({shape.value("shape", ""), shape.value("mask", "")});
    data.symbols = json.value("symbols", std::vector<std::string>{});
    return data;
}

const BannerScriptableData& BannerScriptableData::Shared() {
    // The catalog the game loaded, read the first time a banner needs it; before the catalogs are
    // loaded (a scene opened on its own) the content's file stands in.
    static const nlohmann::json* source = nullptr;
    // Filled in place, so the pointers that banners keep to it stay valid when the loaded catalog
    // replaces the parts read from the file.
    static BannerScriptableData data;
    const nlohmann::json& json = BannerManager::Instance().Data();
    // The catalog is recognised by its address, so it is parsed once. Reading the content's file
    // leaves source null, which lets the game's catalog still take over on a later call.
    if (source == &json) return data;
    if (json.is_object()) {
        data = FromJson(json);
        source = &json;
    } else if (data.symbols.empty() && Content::Exists("catalogs/banner.json")) {
        data = FromJson(nlohmann::json::parse(Content::ReadText("catalogs/banner.json")));
    }
    return data;
}

std::string BannerText(const std::vector<float>& banner) {
    std::string text;
    for (float entry : banner) text += (text.empty() ? "" : " ") + fmt::format("{}", entry);
    return text;
}

// Text that does not parse gives an empty banner, which the currentBanner setters ignore, so the
// picture stays as it was.
std::vector<float> ParseBanner(std::string_view text) { return ParseNumbers(text).value_or(std::vector<float>{}); }

// Truncates as Index does, so 2.7 counts as 2 in both and the whole numbers name the same parts
// that are drawn.
std::vector<int> BannerIndices(const std::vector<float>& banner) {
    std::vector<int> out;
    out.reserve(banner.size());
    for (float entry : banner) out.push_back(static_cast<int>(std::trunc(entry)));
    return out;
}

std::vector<float> BannerFloats(const std::vector<int>& banner) { return {banner.begin(), banner.end()}; }

// Looked up on first use and then kept; an image assigned beforehand is used as it is.
Image& UIBackgroundBanner::TargetImage() {
    if (!bannerImage) bannerImage = GetObject().GetComponent<Image>();
    if (!bannerImage) throw std::logic_error("a banner needs an image on its object: " + GetObject().Path());
    return *bannerImage;
}

Material& UIBackgroundBanner::Prepare() {
    if (!bannerScriptableData) bannerScriptableData = &BannerScriptableData::Shared();
    Image& image = TargetImage();
    if (!bannerMaterial_) {
        // A copy, because setting properties on a shared material would change every other image
        // that uses it. This component owns the copy and the image gets only a plain pointer to
        // it.
        bannerMaterial_ = image.material ? image.material->Copy() : Material::Shared("banner")->Copy();
        image.material = bannerMaterial_.get();
    }
    return *bannerMaterial_;
}

// Reads the parts without a null test, so Prepare must have run first. It uses entries 2 to 5
// only, leaving symbol and shape alone.
void UIBackgroundBanner::SetBackground(Material& material, const std::vector<float>& banner) {
    const BannerScriptableData& parts = *bannerScriptableData;
    SetSprite(material, "_Background", parts.patterns[Index(banner, 2, parts.patterns.size())]);
    material.SetFloat("_BackgroundScale", parts.patternScales[Index(banner, 3, parts.patternScales.size())]);
    material.SetColor("_BackgroundTint1", parts.patternColorsA[Index(banner, 4, parts.patternColorsA.size())]);
    material.SetColor("_BackgroundTint2", parts.patternColorsB[Index(banner, 5, parts.patternColorsB.size())]);
}

void UIBackgroundBanner::currentBanner(const std::vector<float>& banner) {
    // A view may copy a banner before its screen has one; nothing is drawn until it does.
    if (banner.empty()) return;
    Material& material = Prepare();
    const BannerScriptableData& parts = *bannerScriptableData;
    banner_ = banner;
    currentBannerInfo.Banner = BannerIndices(banner);
    SetSprite(material, "_Symbol", parts.symbols[Index(banner, 0, parts.symbols.size())]);
    const auto& shape = parts.shapes[Index(banner, 1, parts.shapes.size())];
    SetSprite(material, "_ShapeMask", shape.mask);
    SetSprite(material, "_ShapeFrame", shape.shape);
    // The quad is the mask's sprite: the shader finds its place on the banner from it.
    TargetImage().SetSprite(shape.mask);
    SetBackground(material, banner);
}

// Goes through the whole numbers, so a banner given as "2.7 0 1 1 0 3" reads back as "2 0 1 1 0
// 3".
std::string UIBackgroundBanner::CurrentBannerNetworkText() const {
    return BannerText(BannerFloats(currentBannerInfo.Banner));
}

// Hides the base setter rather than overriding it, as neither is virtual: a call through a
// UIBackgroundBanner reference would draw symbol and shape as well. That is why UIBanner also has
// its own SetCurrentBannerText.
void UIBanner::currentBanner(const std::vector<float>& banner) {
    if (banner.empty()) return;
    SetBackground(Prepare(), banner);
}

void UIBackgroundBanner::Describe(Type<UIBackgroundBanner>& type) {
    type.Property("currentBanner", &UIBackgroundBanner::CurrentBannerText, &UIBackgroundBanner::SetCurrentBannerText)
        .Property("CurrentBannerNetworkInfo", &UIBackgroundBanner::CurrentBannerNetworkText);
}

void UIBanner::Describe(Type<UIBanner>& type) {
    using Text = std::string (UIBanner::*)() const;
    // The getter is NoBanner because nothing is stored to read back. The cast is needed as the
    // inherited method's pointer has the base class's type.
    type.Property("currentBanner", &UIBanner::NoBanner, &UIBanner::SetCurrentBannerText)
        .Property("CurrentBannerNetworkInfo", static_cast<Text>(&UIBanner::CurrentBannerNetworkText));
}

void RegisterBannerTypes() {
    Types::Register<UIBackgroundBanner, Component>("UIBackgroundBanner");
    Types::Register<UIBanner, Component>("UIBanner");
}

}  // namespace vashtel
