#pragma once

#include "foundation/binding/control.h"

namespace vashtel {

// The first scene of every run: the logo, then two ways in, as a guest or with an account. A path
// once started ignores further presses, so a nervous double tap signs in only once.
class SplashController : public BaseControlModelNoDataModel {
public:
    bool IsShowed() const { return shown_; }
    bool Busy() const { return busy_; }

    void ContinueAsGuest();
    void UseExistingAccount();

    static void Describe(Type<SplashController>& type);

protected:
    void Start() override;

private:
    void Enter();

    bool shown_ = false;
    bool busy_ = false;
};

}  // namespace vashtel
