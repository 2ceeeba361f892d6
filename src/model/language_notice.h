#pragma once
// Tells, on the thread that applied it, when the interface-language override
// changed (applyInterfaceLanguage): texts made in the language before are to
// be made again.
#include <QObject>

class InterfaceLanguageNotice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed();
};
InterfaceLanguageNotice* interfaceLanguageNotice();
