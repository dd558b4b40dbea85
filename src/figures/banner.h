#pragma once

#include "platform/core/random.h"
#include "platform/core/record.h"
#include "platform/core/value.h"
#include "platform/scene/component.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vashtel {

class Image;
class Material;

// The parts a house banner is put together from. A banner is six indices into these lists, in the
// order symbol, shape, pattern, pattern scale, colour A, colour B; screens hold them as floats.
struct BannerScriptableData {
    // A shape is its outline frame and the mask that the cloth fills.
    struct Shapes {
        std::string shape;
        std::string mask;
    };
    std::vector<std::string> patterns;
    std::vector<float> patternScales;
    std::vector<Color> patternColorsA;
    std::vector<Color> patternColorsB;
    std::vector<Shapes> shapes;
    std::vector<std::string> symbols;

    static constexpr std::size_t kParts = 6;

    // One draw per list, each index uniform over its list; an empty list gives 0.
    std::vector<float> GetRandomBanner(RandomSource& random = Random::Shared()) const;
    // How many choices the banner part at that position has.
    std::size_t Count(std::size_t part) const;

    static BannerScriptableData FromJson(const nlohmann::json& json);
    // The catalog of the banner parts that the game loaded.
    static const BannerScriptableData& Shared();
};

// A banner as screens bind it: six numbers written as text, "3 0 5 1 2 7".
std::string BannerText(const std::vector<float>& banner);
std::vector<float> ParseBanner(std::string_view text);
// The banner as the server keeps it: every entry truncated toward zero.
std::vector<int> BannerIndices(const std::vector<float>& banner);
std::vector<float> BannerFloats(const std::vector<int>& banner);

// A banner as it travels to the server: its six part indices as whole numbers, in the order of the
// banner list. Empty while no banner has been drawn.
struct BannerData {
    std::vector<int> Banner;

    bool Empty() const { return Banner.empty(); }
    static constexpr auto Fields() { return std::tuple{Field("Banner", &BannerData::Banner)}; }
};

// Draws a whole banner on its image with a material of its own, so banners side by side keep their
// own parts; it remembers the banner it shows.
class UIBackgroundBanner : public Component {
public:
    Image* bannerImage = nullptr;
    const BannerScriptableData* bannerScriptableData = nullptr;

    const std::vector<float>& currentBanner() const { return banner_; }
    void currentBanner(const std::vector<float>& banner);
    // The banner this component was last given, as it binds.
    std::string CurrentBannerText() const { return BannerText(banner_); }
    // The banner given, as the server keeps it: the stored list in whole numbers.
    const BannerData& CurrentBannerNetworkInfo() const { return currentBannerInfo; }
    std::string CurrentBannerNetworkText() const;
    void SetCurrentBannerText(const std::string& text) { currentBanner(ParseBanner(text)); }
    const Material* BannerMaterial() const { return bannerMaterial_.get(); }

    static void Describe(Type<UIBackgroundBanner>& type);

protected:
    // Takes the catalog and its own copy of the image's material, once.
    Material& Prepare();
    Image& TargetImage();
    void SetBackground(Material& material, const std::vector<float>& banner);

    std::shared_ptr<Material> bannerMaterial_;
    BannerData currentBannerInfo;

private:
    std::vector<float> banner_;
};

// A banner whose symbol and shape are fixed by its image: a new banner changes only the cloth's
// pattern, its scale and its two colours, and nothing is remembered, its network form neither.
class UIBanner : public UIBackgroundBanner {
public:
    void currentBanner(const std::vector<float>& banner);
    void SetCurrentBannerText(const std::string& text) { currentBanner(ParseBanner(text)); }
    std::string NoBanner() const { return {}; }

    static void Describe(Type<UIBanner>& type);
};

void RegisterBannerTypes();

}  // namespace vashtel
