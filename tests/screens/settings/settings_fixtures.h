#pragma once
// What the settings' Quick tests start from: the window (or the settings
// slot) over the demo library with a router of its own, whose user defaults
// live in a private folder and whose keys stay in memory; with a loopback
// server that answers as a chat-completions server does, or with scripted
// statuses and plan usage for pictures of every kind of provider card.
#include "app/app_shell.h"
#include "shell/screen_context.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class SettingsFixtures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SettingsFixtures(QObject* parent = nullptr) : QObject(parent) {}

    // The window over the demo library; its router talks to providers for
    // real, and lists one Anthropic API provider to begin with.
    Q_INVOKABLE AppShell* windowShell();
    // The base URL of the loopback server of a shell made above ("…/v1").
    Q_INVOKABLE QString loopbackURL(AppShell* shell) const;
    // What "providers.v1" holds for that shell's router (empty when nothing was saved).
    Q_INVOKABLE QString storedProviders(AppShell* shell) const;

    // The settings slot's context over the demo library, with one provider
    // of each kind, their statuses and plan usage scripted, some AI calls
    // logged and a key saved.
    Q_INVOKABLE ScreenContext* pictureContext();
};
