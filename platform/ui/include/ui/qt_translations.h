// Qt's own texts (the file dialog's "Look in:" and "Cancel", a button box's standard buttons)
// in the session's language, from the translations of Debian's qt6-translations-l10n:
// 1 Portuguese (qtbase_pt_BR.qm), 2 Spanish (qtbase_es.qm), 3 English (Qt's own texts, no
// file); any other number is Portuguese, as the toolkit's dialogs take it. The translator hangs
// on the application object under one name, so the host and every module, each with its own
// copy of this code, replace the same one: the language loaded last holds for the process.
// Without the file Qt's texts stay English and Qt's log says which file is missing. Qt only,
// so that the host, which links no toolkit, loads them too.
#pragma once

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

namespace ui {

// The locale whose month and day names the session's calendars show.
inline QLocale LanguageLocale(int language) {
    switch (language) {
        case 2:
            return QLocale(QLocale::Spanish, QLocale::Spain);
        case 3:
            return QLocale(QLocale::English, QLocale::UnitedStates);
        default:
            return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

// False when there is no application yet or the language's file is missing (Qt's texts are
// then English).
inline bool LoadQtTranslations(
    int language, const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {
    static constexpr char kName[] = "zevra-qt-translation";
    static constexpr char kLoaded[] = "zevra-locale";
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    const QLocale locale = LanguageLocale(language);
    const QString wanted = language == 3 ? QString() : locale.name() + QLatin1Char('@') + folder;
    auto* installed =
        application->findChild<QTranslator*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    if (installed != nullptr && installed->property(kLoaded).toString() == wanted)
        return true;
    delete installed;  // which takes it off the application
    if (wanted.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        qWarning().noquote() << "Qt's own texts stay in English: no qtbase translation for"
                             << locale.name() << "in" << folder
                             << "(Debian's package qt6-translations-l10n)";
        return false;
    }
    translator->setObjectName(QLatin1String(kName));
    translator->setProperty(kLoaded, wanted);
    translator->setParent(application);
    QCoreApplication::installTranslator(translator.release());
    return true;
}

}  // namespace ui
