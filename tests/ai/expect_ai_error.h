#pragma once
// Runs `fn`, which must throw an AIError, and returns that error for the test
// to inspect; ends the test run when nothing is thrown.
#include "ai/ai_types.h"

#include <QtGlobal>

template<typename Fn>
AIError expectAIError(Fn fn)
{
    try {
        fn();
    } catch (const AIError& error) {
        return error;
    }
    qFatal("no AIError was thrown");
    return AIError::cancelled();
}
