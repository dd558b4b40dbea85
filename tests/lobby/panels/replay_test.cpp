#include "backend/gateway/cloud_functions.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/binding/content_binding.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/message_box.h"
#include "foundation/overlays/overlay_types.h"
#include "foundation/overlays/panels.h"
#include "foundation/widgets/widget_types.h"
#include "lobby/leagues/league_types.h"
#include "lobby/panels/battle_log.h"
#include "lobby/panels/panel_types.h"
#include "platform/core/log.h"
#include "platform/device/http_client.h"
#include "platform/device/localization.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/content.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The storage of stored fights: every id is missing, or every download breaks off.
class MissingBattles : public HttpClient {
public:
    bool unreachable = false;
    std::vector<std::string> asked;
    Task<HttpResponse> Send(HttpRequest request) override {
        // Noted before the failure below, so asked holds the address of a broken download too.
        asked.push_back(request.url);
        // The co_return below makes this function a coroutine, so the error travels through the
        // task to whoever awaits it instead of leaving the call to Send.
        if (unreachable) throw HttpError(HttpError::Kind::Connection, "GET unreachable");
        co_return HttpResponse{404, "", {}};
    }
};

class Replay : public ::testing::Test {
protected:
    MissingBattles storage;

    void SetUp() override {
        Types::Register<Component>("Component");
        RegisterGraphicsTypes();
        RegisterInterfaceTypes();
        RegisterBindingTypes();
        RegisterNavigationTypes();
        RegisterOverlayTypes();
        RegisterWidgetTypes();
        RegisterAudioTypes();
        RegisterLeagueTypes();
        RegisterLobbyPanelTypes();
        Graphics::LoadContent();
        ContentBinding::Install();
        Localization::LoadFolder(Content::Path("text"));
        Localization::SetLanguage("en");
        Log::SetConsole(false);
        BackendServices services;
        // Just a pointer is handed over; storage is a member of the fixture, so it lasts until
        // TearDown has replaced the services.
        services.http = &storage;
        services.battlesAddress = "http://battles.test/";
        CloudFunctions::SetServices(services);
    }
    void TearDown() override {
        // The engine stops first, so nothing in the scene is still running when the services are
        // taken away.
        Engine::Shutdown();
        CloudFunctions::SetServices({});
    }
};

TEST_F(Replay, AFightThatCannotBeHadTakesTheCoverAwayAndSaysSo) {
    Object& root = Engine::ActiveScene().CreateObject("Screens");
    // The message box has to be in the scene before the replay fails, as the failure is reported
    // through MessageBox::Instance().
    ContentLoader::Instantiate("MessageBoxOverlay", root);
    // The panel is not opened, so it reads no log; only its replay is at stake.
    Object& shelf = root.CreateChild("Shelf");
    // Switched off before the panel is put beneath it, so the panel is never active, not even
    // while it is being built.
    shelf.SetActive(false);
    Object& panel = ContentLoader::Instantiate("HouseBattleLog", shelf);
    auto* history = panel.GetComponent<UIBattleHistoryController>();
    ASSERT_NE(history, nullptr);
    // Both failures run on the same panel, so the second round also shows that a failed replay
    // does not block the next one.
    for (bool unreachable : {false, true}) {
        storage.unreachable = unreachable;
        UIDojoBattleLogDataModel row;
        row.row.battleId = "gone/../1";
        // The task works with a pointer to row. Being declared after it, the task is destroyed
        // first at the end of each round.
        Task<> replay = history->OnLogChangeSelection(&row);
        // At most 100 frames, or 5 seconds of scene time, so a replay that never ends fails the
        // test instead of hanging it.
        for (int i = 0; i < 100 && !replay.IsDone(); ++i) Engine::Frame(0.05);
        ASSERT_TRUE(replay.IsDone());
        EXPECT_FALSE(UISceneTransition::Exists()) << unreachable;
        ASSERT_NE(MessageBox::Instance(), nullptr);
        EXPECT_TRUE(MessageBox::Instance()->IsShown()) << unreachable;
        EXPECT_EQ(MessageBox::Instance()->Body(), Localization::Get("UI_BattleLog_Unavailable"));
        // Closes the box and lets a frame pass, so that IsShown in the second round speaks of a
        // new message and not of this one.
        MessageBox::Instance()->OnPositiveClick();
        Engine::Frame(0.05);
    }
    // The id travels escaped, so it names one stored fight and nothing beside it.
    EXPECT_EQ(storage.asked.front(), "http://battles.test/gone%2F..%2F1");
}

}  // namespace
}  // namespace vashtel
