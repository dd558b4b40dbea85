/*
 * Keeps the state of the sign-in page from its opening to its end. Authenticate opens it and edits
 * change its fields; a submit that passes the checks, or a cancel, closes it and emits the
 * matching signal. A refused submit leaves it open with a message.
 */
#include "platform/services/platform_account.h"

#include <cctype>
#include <utility>

namespace vashtel {

void PlatformAccount::Authenticate(bool asRegistration) {
    registration_ = asRegistration;
    message_.clear();
    password.clear();
    pageOpen_ = true;
    PageOpened.Emit();
}

bool PlatformAccount::EditName(std::string value) {
    if (value == name) return false;
    name = std::move(value);
    return DropMessage();
}

bool PlatformAccount::EditPassword(std::string value) {
    if (value == password) return false;
    password = std::move(value);
    return DropMessage();
}

// The result tells whether a message went, not whether the field changed, and both edits pass it
// on.
bool PlatformAccount::DropMessage() {
    if (message_.empty()) return false;
    message_.clear();
    return true;
}

std::string PlatformAccount::FieldsProblem() const {
    // The same limits as the backend's, so that the page says so before anything is sent.
    if (name.size() < 3 || name.size() > 64) return "Account_Name_Length";
    // The bytes are read as unsigned because std::isalnum is undefined for negative values.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-' && c != '@') return "Account_Name_Characters";
    if (password.size() < 8 || password.size() > 128) return "Account_Password_Length";
    return {};
}

void PlatformAccount::Submit(bool registering) {
    if (!pageOpen_) return;
    registration_ = registering;
    message_ = FieldsProblem();
    if (!message_.empty()) return;
    // The token takes the password before the field is wiped, and listeners to SignedIn find the
    // page already closed.
    token_ = {name, password};
    password.clear();
    pageOpen_ = false;
    SignedIn.Emit();
}

void PlatformAccount::Cancel() {
    if (!pageOpen_) return;
    pageOpen_ = false;
    password.clear();
    SignInFailed.Emit("cancelled");
}

}  // namespace vashtel
