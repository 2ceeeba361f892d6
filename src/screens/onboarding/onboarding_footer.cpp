/*
 * A pure function from the step, the setup phase and two conditions to the buttons on show;
 * nothing is remembered between calls.
 */
#include "screens/onboarding/onboarding_footer.h"

#include <QtGlobal>

namespace OnboardingFooter {

Footer footerFor(int step, int phase, bool aiReady, bool canSetUp) {
    const QString next = QStringLiteral(QT_TRID_NOOP("Continue"));
    switch (step) {
    case 0: return {false, false, false, QStringLiteral(QT_TRID_NOOP("Get started")), true, Action::next};
    case 1:
    case 2:
    case 3: return {true, false, false, next, true, Action::next};
    // Having no AI changes the title here but never blocks the button.
    case kConnectStep:
        return {true, false, false, aiReady ? next : QStringLiteral(QT_TRID_NOOP("Continue without AI")), true,
                Action::leaveConnect};
    case kSubjectStep:
        return {true, true, false, QStringLiteral(QT_TRID_NOOP("Set it up")), canSetUp, Action::setUp};
    case kLastStep: {
        const QString start = QStringLiteral(QT_TRID_NOOP("Start studying"));
        // While the setup is below the done phase there is no way back and the primary button is
        // disabled.
        if (phase < kDonePhase) return {false, false, false, start, false, Action::none};
        return {true, false, true, start, true, Action::finish};
    }
    default: return {false, false, false, next, true, Action::next};
    }
}

} // namespace OnboardingFooter
