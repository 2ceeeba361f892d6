#pragma once
// An explanation's first plot or Mermaid diagram cut out of its text, so that
// the learn block can draw it beside the text, with the line under it as its
// caption when that line reads like one.
#include <QString>

#include <optional>

struct DiagramSplit {
    // The text without the diagram (and without the caption's line).
    QString text;
    // The fenced block, both fence lines included.
    std::optional<QString> diagram;
    std::optional<QString> caption;

    bool operator==(const DiagramSplit&) const = default;
};

// Finds the first line that begins with "```plot" or "```mermaid" and the
// next line that begins with "```"; without both, the text comes back whole.
// The first line after the block that holds more than spaces and tabs is the
// caption when it is shorter than 240 characters and begins with none of
// "#", "-" and "$$"; it is given without the "*", "_" and spaces around it.
// Later diagrams, and fences of other languages, stay in the text.
DiagramSplit splitDiagramFences(const QString& text);
