#include "lobby/tutorial/tutorial_record.h"

#include "platform/device/preferences.h"

namespace vashtel {

TutorialRecord TutorialRecord::Load(Preferences* store) {
    TutorialRecord record(store ? store->GetString(kKey) : std::string());
    record.store_ = store;
    return record;
}

void TutorialRecord::Flush(Preferences& store) {
    store.DeleteKey(kKey);
    store.Save();
}

bool TutorialRecord::Add(std::string_view value) {
    if (Contains(value)) return false;
    text_.append(value);
    text_.push_back('|');
    // Written to the file at once: the preferences are otherwise saved only when a setting changes,
    // and a game that is closed after a lesson would offer the same lesson again.
    if (store_) {
        store_->SetString(kKey, text_);
        store_->Save();
    }
    return true;
}

}  // namespace vashtel
