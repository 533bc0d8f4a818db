#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class QTranslator;

// The interface languages and the application's one translator. Switching loads the chosen
// translation, which makes every open window re-translate itself, and remembers the choice
// for the next start.
class LanguageSettings : public QObject
{
    Q_OBJECT

public:
    enum LanguagesCategory : int {
        English = 0,
        ChineseSimplified = 1,
        ChineseTraditional = 2,
        Italian = 3,
        German = 4,
        French = 5,
        Spanish = 6,
        Portuguese = 7,
        Japanese = 8,
    };
    Q_ENUM(LanguagesCategory)

    static LanguageSettings *instance();

    // Index to English display name, in index order; menus show the name's translation in
    // the generic QObject context.
    QMap<int, QString> languages() const;
    // The compiled-in translation of an index; English for any index outside the table.
    static QString translationResource(int index);
    // The saved choice, 0 when none was saved.
    int savedLanguage() const;

    // Loads the translation of index. When it loads, the index is saved (even one outside the
    // table, which reads as English) and languageChanged is emitted once; when it does not,
    // nothing is saved or emitted and the interface shows its source texts.
    bool setLanguage(int index);
    void applySavedLanguage();

signals:
    void languageChanged(LanguageSettings::LanguagesCategory category);

private:
    LanguageSettings();

    QTranslator *mTranslator = nullptr;
    QMap<int, QString> mLanguages;
};
