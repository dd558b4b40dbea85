#pragma once

#include "foundation/overlays/panels.h"
#include "platform/core/value.h"

#include <cstddef>
#include <deque>
#include <string>

namespace vashtel {

class CombatVisualizer;

// The fight's log, open over the paused stage: the strip of every line the playback has written,
// each framed in the colour of the side that was attacking, which follows the newest line unless
// the player has scrolled back. The log button opens it and pauses the fight; its close button
// lets the fight run again. Lines are kept in a pool made once, so that writing one during the
// fight rarely makes an object.
class UICombatLogPopUp : public UIPopup {
public:
    static constexpr std::size_t initialPoolSize = 100;
    static UICombatLogPopUp* Instance() { return instance_.Get(); }

    // Scene places, by name: the panel of the strip and the two fighters beside it.
    std::string parent = "LogPanel";
    std::string positiveLog = "LogFighter1";
    std::string negativeLog = "LogFighter2";
    // The strip's scroll view, the row of lines in it, the template of one line and the close button.
    std::string scrollRect = "Strip";
    std::string layout = "Lines";
    std::string logCombatLogBox = "CombatLogLine";
    std::string closeButton = "CloseLog";
    Color BackgroundPlayer{0.25f, 0.55f, 0.85f, 1};
    Color BackgroundEnemy{0.80f, 0.30f, 0.25f, 1};

    // Fades in over the paused stage.
    void Show() override;
    // Fades out and lets the fight run again at the chosen speed.
    void Hide() override;
    void OnCloseButton() { Hide(); }

    // Puts one line at the end of the strip, taking it from the pool (or making one when the pool
    // is empty); the view follows it only when it was at the end already.
    void AppendToLog(const std::string& text, bool playerTurn);
    // Takes a line out of the strip and keeps it for later.
    void ReturnLogToPool(Object& line);
    // Makes `initialPoolSize` more lines for the pool.
    void InitializePool();
    // Writes the lines that the visualizer has and the strip does not show yet.
    void Catch(CombatVisualizer& visualizer);

    std::size_t ShownLines() const { return shown_; }
    std::size_t PooledLines() const { return logPool.size(); }

    static void Describe(Type<UICombatLogPopUp>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    Object* MakeLine(Object& lines);
    CanvasGroup* Group();
    void CatchUp();

    std::deque<Handle<Object>> logPool;
    std::size_t shown_ = 0;
    bool pooled_ = false;
    Connection close_;
    static inline Handle<UICombatLogPopUp> instance_;
};

}  // namespace vashtel
