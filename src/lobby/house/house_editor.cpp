/*
 * Edits a house's name and banner, for a new house and for an existing one. Both editors work on
 * one shared draft in CreateFighterModel: setters write to it and raise a change, and getters read
 * it back for the bound sliders and texts. The creating editor fills in a random banner and sends
 * the draft off as a new house; the other loads the saved house into the draft, compares the two
 * to allow saving, and restores it on cancel or failure.
 */
#include "lobby/house/house_editor.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/shared_models.h"
#include "figures/banner.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/message_box.h"
#include "platform/core/date_time.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace vashtel {

namespace {
void Show(const std::string& path) {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show(path, false);
}

// The numbers are put into the translated text by the current culture's rules.
std::string Translated(std::string_view key, long a, long b) {
    return FormatText(Localization::CurrentCulture(), Localization::Get(key), a, b);
}
}  // namespace

// The catalogue is looked up on first use and the pointer is kept for later calls.
const BannerScriptableData& BannerEditor::Catalog() {
    if (!bannerScriptableData) bannerScriptableData = &BannerScriptableData::Shared();
    return *bannerScriptableData;
}

void BannerEditor::Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundType::ButtonClick);
}

float BannerEditor::PartValue(std::size_t part) const {
    const auto& banner = CreateFighterModel::Instance().banner;
    // A draft that is too short reads as 0 for the missing parts, so getters work before a banner
    // is filled in.
    return part < banner.size() ? banner[part] : 0;
}

void BannerEditor::SetPart(std::size_t part, float value) {
    auto& banner = CreateFighterModel::Instance().banner;
    // The draft grows to its full number of parts before the write, which would otherwise go past
    // its end; parts already set keep their values.
    if (banner.size() < BannerScriptableData::kParts) banner.resize(BannerScriptableData::kParts, 0);
    banner[part] = value;
    Raise();
}

// Values count from 0 but are shown from 1, so value 4 appears as 5.
std::string BannerEditor::PartText(std::size_t part) const { return fmt::format("{}", PartValue(part) + 1); }

float BannerEditor::PartMax(std::size_t part) const {
    // A const method cannot call Catalog, which stores the pointer, so the shared catalogue is
    // read directly when none is kept yet.
    const BannerScriptableData& catalog = bannerScriptableData ? *bannerScriptableData : BannerScriptableData::Shared();
    std::size_t count = catalog.Count(part);
    // The highest value is the last index: 12 entries give 11. An empty part gives 0, as
    // subtracting from an unsigned zero would wrap to a huge number.
    return count > 0 ? static_cast<float>(count - 1) : 0;
}

std::string BannerEditor::currentBanner() const { return BannerText(CreateFighterModel::Instance().banner); }

void BannerEditor::DojoName(const std::string& name) {
    CreateFighterModel::Instance().dojoName = name;
    CreateFighterModel::Instance().Raise();
}

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, whose top bits are 10.
// "Ñandú" takes 7 bytes but counts as 5 characters; names of 3 to 14 characters fit.
bool BannerEditor::NameFits(const std::string& name) {
    std::size_t characters = 0;
    for (unsigned char c : name) characters += (c & 0xC0) != 0x80;
    return characters > 2 && characters < 15;
}

bool UICreateHouse::IsGoodHouseName(const std::string& name) {
    if (name.empty()) return false;
    // The unsigned type matters: std::isalnum and std::isspace are undefined for negative values
    // other than EOF, which a plain char can hold. Bytes from 0x80 up are refused, so accented
    // letters fail here although NameFits counts them.
    for (unsigned char c : name) {
        if (c >= 0x80 || !(std::isalnum(c) || std::isspace(c))) return false;
    }
    return true;
}

void UICreateHouse::Raise() {
    Catalog();
    auto& banner = CreateFighterModel::Instance().banner;
    // A banner with the wrong number of parts is replaced whole by a random one before the
    // bindings read it, so a new house starts with a complete banner.
    if (banner.size() != BannerScriptableData::kParts) banner = Catalog().GetRandomBanner();
    BannerEditor::Raise();
}

void UICreateHouse::GetRandomBanner() {
    Click();
    CreateFighterModel::Instance().banner = Catalog().GetRandomBanner();
    Raise();
}

Task<> UICreateHouse::OnNextClicked() {
    // A second tap while the request is under way is dropped, so one house is not asked for twice.
    if (busy_) co_return;
    Click();
    if (!IsGoodHouseName(DojoName())) {
        MessageBox::ShowAccept("MSG_Warning", "MSG_BadFormatName", "UI_General_Accept");
        co_return;
    }
    busy_ = true;
    // Raised before the wait so that the bindings can see the busy state during the request.
    Raise();
    bool made = co_await CreateFighterModel::CreateDojo();
    busy_ = false;
    if (made) Show("RecruitmentFighter");
    CreateFighterModel::Instance().Raise();
}

void UICreateHouse::OnCancelClicked() {
    Click();
    Show("House.Progression");
}

// Overwrites the draft with the saved house; a house without a name gives an empty one. It raises
// nothing itself, so callers that need a refresh raise the model afterwards.
void UIEditHouseController::Undo() {
    const DojoData& house = CurrentDojoData::Instance();
    CreateFighterModel& model = CreateFighterModel::Instance();
    model.dojoName = house.Name.value_or("");
    model.banner.clear();
    for (int entry : house.Banner) model.banner.push_back(static_cast<float>(entry));
}

void UIEditHouseController::OnEnable() {
    // The saved house goes into the draft before the base is enabled, so an abandoned earlier
    // draft is not shown.
    Undo();
    Catalog();
    BannerEditor::OnEnable();
}

// Shows the two largest units: 26 hours give 1 day and 2 hours, and 90 minutes give 1 hour and 30
// minutes. Less than a whole minute gives an empty text, as does a time already past.
std::string UIEditHouseController::TimeLeftText(std::chrono::milliseconds left) {
    using namespace std::chrono;
    if (left <= milliseconds::zero()) return "";
    auto d = duration_cast<days>(left).count();
    auto h = duration_cast<hours>(left).count() % 24;
    auto m = duration_cast<minutes>(left).count() % 60;
    auto s = duration_cast<seconds>(left).count() % 60;
    if (d > 0) return Translated("Time_days", d, h);
    if (h > 0) return Translated("Time_hours", h, m);
    if (m > 0) return Translated("Time_minutes", m, s);
    return "";
}

void UIEditHouseController::Raise() {
    const DojoData& house = CurrentDojoData::Instance();
    const CreateFighterModel& model = CreateFighterModel::Instance();
    DateTime now = CloudFunctions::GetCurrentServerTime();
    auto next = ParseDate(house.NextNameChangeTime, "yyyy-MM-ddTHH:mm:ssZ");
    // A missing or unreadable date sets no limit; only a date later than the server's time blocks
    // the change.
    cantChangeName = next && *next > now;
    auto left =
        next ? std::chrono::duration_cast<std::chrono::milliseconds>(*next - now) : std::chrono::milliseconds{0};
    timeToChangeName =
        FormatText(Localization::CurrentCulture(), Localization::Get("UI_Dojo_TimeToChange"), TimeLeftText(left));
    // Saving is allowed when the name fits and differs from the saved one, or when some banner
    // part differs.
    canSave = false;
    if (NameFits(model.dojoName) && model.dojoName != house.Name.value_or("")) canSave = true;
    for (std::size_t i = 0; !canSave && i < house.Banner.size(); ++i) {
        // A draft shorter than the saved banner counts as changed, which also keeps the index
        // within range. The loop ends at the first difference.
        if (i >= model.banner.size() || model.banner[i] != static_cast<float>(house.Banner[i])) canSave = true;
    }
    BannerEditor::Raise();
}

void UIEditHouseController::OnCancelClicked() {
    Click();
    Undo();
    CreateFighterModel::Instance().Raise();
}

Task<> UIEditHouseController::OnSaveClicked() {
    Click();
    if (!canSave) co_return;
    CreateFighterModel& model = CreateFighterModel::Instance();
    // A refused save puts the saved house back into the draft; the model is raised either way, so
    // the screen shows the result.
    if (!co_await CloudFunctions::ChangeDojo(model.dojoName, BannerIndices(model.banner))) Undo();
    model.Raise();
}

// Registers the shared properties on each concrete editor. The getters and setters belong to
// BannerEditor, so their pointers are cast to members of Self, the type being described. As a
// template defined here, it has to stand above the two Describe methods that use it.
template <class Self>
void BannerEditor::DescribeEditor(Type<Self>& type) {
    // SymbolValue and its fellows are overloaded as getter and setter; the parameter types of this
    // helper pick the right overload for each argument.
    auto value = [&type](const char* name, float (BannerEditor::*get)() const, void (BannerEditor::*set)(float)) {
        type.Property(name, static_cast<float (Self::*)() const>(get), static_cast<void (Self::*)(float)>(set));
    };
    value("SymbolValue", &BannerEditor::SymbolValue, &BannerEditor::SymbolValue);
    value("ShapeValue", &BannerEditor::ShapeValue, &BannerEditor::ShapeValue);
    value("PatternValue", &BannerEditor::PatternValue, &BannerEditor::PatternValue);
    value("PatternScaleValue", &BannerEditor::PatternScaleValue, &BannerEditor::PatternScaleValue);
    value("PrimaryColorValue", &BannerEditor::PrimaryColorValue, &BannerEditor::PrimaryColorValue);
    value("SecondaryColorValue", &BannerEditor::SecondaryColorValue, &BannerEditor::SecondaryColorValue);
    auto text = [&type](const char* name, std::string (BannerEditor::*get)() const) {
        type.Property(name, static_cast<std::string (Self::*)() const>(get));
    };
    auto max = [&type](const char* name, float (BannerEditor::*get)() const) {
        type.Property(name, static_cast<float (Self::*)() const>(get));
    };
    text("SymbolToString", &BannerEditor::SymbolToString);
    max("MaxSymbols", &BannerEditor::MaxSymbols);
    text("ShapeToString", &BannerEditor::ShapeToString);
    max("MaxShapes", &BannerEditor::MaxShapes);
    text("PatternToString", &BannerEditor::PatternToString);
    max("MaxPatterns", &BannerEditor::MaxPatterns);
    text("PatternScaleToString", &BannerEditor::PatternScaleToString);
    max("MaxPatternScales", &BannerEditor::MaxPatternScales);
    text("PrimaryColorToString", &BannerEditor::PrimaryColorToString);
    max("MaxPrimaryColor", &BannerEditor::MaxPrimaryColor);
    text("SecondaryColorToString", &BannerEditor::SecondaryColorToString);
    max("MaxSecondaryColor", &BannerEditor::MaxSecondaryColor);
    // DojoName is overloaded too, and here the casts themselves choose between reading and
    // writing.
    type.Property("currentBanner", static_cast<std::string (Self::*)() const>(&BannerEditor::currentBanner))
        .Property("DojoName", static_cast<const std::string& (Self::*)() const>(&BannerEditor::DojoName),
                  static_cast<void (Self::*)(const std::string&)>(&BannerEditor::DojoName));
}

void UICreateHouse::Describe(Type<UICreateHouse>& type) {
    using C = UICreateHouse;
    DescribeEditor(type);
    type.Property("NameWritten", &C::NameWritten)
        .Property("Busy", &C::Busy)
        .Method("GetRandomBanner", &C::GetRandomBanner)
        .Method("OnNextClicked", &C::OnNextClicked)
        .Method("OnCancelClicked", &C::OnCancelClicked)
        .Method("OnSaveClicked", &C::OnSaveClicked);
}

void UIEditHouseController::Describe(Type<UIEditHouseController>& type) {
    using C = UIEditHouseController;
    DescribeEditor(type);
    // These fields are worked out in Raise, so content sees the values of the last raise.
    type.Property("cantChangeName", &C::cantChangeName)
        .Property("timeToChangeName", &C::timeToChangeName)
        .Property("canSave", &C::canSave)
        .Property("CanChangeName", &C::CanChangeName)
        .Method("OnCancelClicked", &C::OnCancelClicked)
        .Method("OnSaveClicked", &C::OnSaveClicked);
}

// Both types name BaseControlModel<> as their base, not BannerEditor, so the editor's shared
// properties reach content through DescribeEditor alone.
void RegisterHouseEditorTypes() {
    Types::Register<UICreateHouse, BaseControlModel<>>("UICreateHouse");
    Types::Register<UIEditHouseController, BaseControlModel<>>("UIEditHouseController");
}

}  // namespace vashtel
