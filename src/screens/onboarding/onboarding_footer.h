#pragma once
// The footer of the first-run flow: which buttons each step offers, the
// primary button's title, whether it can be pressed and what it does.
#include <QString>

namespace OnboardingFooter {

inline constexpr int kLastStep = 6;
// The step of the connect-an-AI question and of the first subject.
inline constexpr int kConnectStep = 4;
inline constexpr int kSubjectStep = 5;
// The setup phase at which the review shows.
inline constexpr int kDonePhase = 5;

enum class Action {
    none,
    next,          // step + 1
    leaveConnect,  // write the answers, then the subject step
    setUp,         // write the answers, phase 0, then the setup step
    finish,        // finish with the subject that was set up
};

struct Footer {
    bool back = false;
    bool skip = false;
    bool firstSessionLine = false;
    QString title; // English; shown localized
    bool enabled = true;
    Action action = Action::none;
    bool operator==(const Footer&) const = default;
};

// `aiReady`: an enabled provider is ready; `canSetUp`: the first-subject step
// has files, pasted text or a name.
Footer footerFor(int step, int phase, bool aiReady, bool canSetUp);

} // namespace OnboardingFooter
