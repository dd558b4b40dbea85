#pragma once

#include "platform/core/signal.h"
#include "platform/services/authentication.h"

#include <string>

namespace vashtel {

// The platform's own account: a sign-in page over the game where the player types a name and a
// password, then signs in, registers or cancels. What it obtains is the access token that the
// authentication service signs in or links with.
class PlatformAccount {
public:
    // Opens the page; registering only changes what the page offers first.
    void Authenticate(bool asRegistration = false);
    bool IsPageOpen() const { return pageOpen_; }
    bool IsRegistration() const { return registration_; }
    bool IsSignedIn() const { return !token_.IsEmpty(); }
    // Empty until a sign-in on the page succeeded.
    const AccountToken& AccessToken() const { return token_; }
    void SignOut() { token_ = {}; }

    // The page's fields and its three buttons.
    std::string name;
    std::string password;
    // The player's edits of the fields. A refusal is about the fields as they were sent, so an edit
    // takes it away, and the next submit says again whatever still holds; true when one went.
    bool EditName(std::string value);
    bool EditPassword(std::string value);
    // The reason the page refuses the fields, or empty when they may be sent.
    std::string FieldsProblem() const;
    void SubmitSignIn() { Submit(false); }
    void SubmitRegister() { Submit(true); }
    void Cancel();
    const std::string& PageMessage() const { return message_; }

    Signal<> PageOpened;
    Signal<> SignedIn;
    Signal<std::string> SignInFailed;

private:
    void Submit(bool registering);
    bool DropMessage();

    bool pageOpen_ = false;
    bool registration_ = false;
    std::string message_;
    AccountToken token_;
};

}  // namespace vashtel
