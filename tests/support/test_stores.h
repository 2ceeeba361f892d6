#pragma once
// The stores that window and screen tests start from, in memory: the demo
// library (onboarded, with a number of generated study documents added), or
// only the default records; and the demo library in a store file.
#include "model/model_context.h"

#include <memory>

namespace TestStores {
std::unique_ptr<ModelContext> demo(int documents = 0);
// The demo library written into a new store file at `path`.
std::unique_ptr<ModelContext> demoAt(const QString& path);
std::unique_ptr<ModelContext> empty();
// A new store file at `path` with only the default records.
std::unique_ptr<ModelContext> emptyAt(const QString& path);
} // namespace TestStores
