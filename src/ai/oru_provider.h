#pragma once
// The Oru quick-check service: yes/no decisions with a probability. It writes
// no text; the program uses it only to tell whether short typed answers mean
// the same as an accepted answer, before any language model grades them.
#include "ai/ai_provider.h"

#include <QStringList>

// One question and the student's answer, as the quick check reads them.
struct QuickCheckItem {
    QString questionType; // raw value of the question's type
    QString prompt;
    QStringList acceptedAnswers;
    double maxPoints = 1; // the question's total points
    QString firstCriterion; // criterion of the first marking point; empty without a scheme
    bool hasScheme = false;
    QString explanation;
    QString answerText;
};

// The grade of an answer that the quick check settled.
struct QuickCheckVerdict {
    int index = 0; // position of the item in the input
    bool right = false;
    double score = 0;
    double maxScore = 1;
    QString criterion; // of the one award
    QString feedback;
    QStringList mistakeTypes;
    QString gradedBy; // provider id + "/" + model name
};

struct QuickCheckOutcome {
    QList<QuickCheckVerdict> verdicts;
    // Input positions the check left for the other graders: the ineligible
    // items first, then the undecided eligible ones, each in input order.
    QList<int> unsettled;
};

class OruProvider : public AIProvider {
public:
    explicit OruProvider(ProviderConfig config) : m_config(std::move(config)) {}
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override;
    // Always fails: the service cannot write text.
    QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const override;

    // The first enabled provider of this kind in the router's list.
    static std::optional<ProviderConfig> activeConfig();
    // An enabled quick-check provider with a saved key exists.
    static QCoro::Task<bool> isUsable();
    static bool canQuickCheck(const QString& questionType, const QString& answerText, const QStringList& acceptedAnswers);
    static bool canQuickCheck(const QuickCheckItem& item);
    // Asks the service about the eligible items and settles the clear answers.
    // Never throws; logs one usage row when a request was sent.
    static QCoro::Task<QuickCheckOutcome> quickCheck(QList<QuickCheckItem> items);

    // The model name sent: the first enabled model, else "oru-latest".
    static QString modelName(const ProviderConfig& config);
    // The service's address: the setting "oru.host.v1", else the public host.
    static QString host();
    static QUrl endpoint();
    static QString keyConsole();

private:
    ProviderConfig m_config;
};
