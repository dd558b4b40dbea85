#include "lobby/tutorial/tutorial_record.h"

#include "platform/device/preferences.h"

namespace vashtel {

TutorialRecord TutorialRecord::Load(Preferences* store) {
    TutorialRecord record(store ? store->GetString(kKey) : std::string());
    record.store_ = store;
    return record;
}

void TutorialRecord::Flush(Preferences& store) { store.DeleteKey(kKey); }

bool TutorialRecord::Add(std::string_view value) {
    if (Contains(value)) return false;
    text_.append(value);
    text_.push_back('|');
    if (store_) store_->SetString(kKey, text_);
    return true;
}

}  // namespace vashtel
