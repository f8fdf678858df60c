// erp-host run DB --module NAME --export EXPORT [--modal] [--language N] [--company N]
//              [--user U [--password-file F]] [--screenshot FILE.png] [--clock-offset DAYS]
// The road of the main window without the main window: log in (as the settings' demo user
// without --user), load the module, hand the session over, call the export, then LibExit and
// unload. Each step is reported on standard output. With --screenshot the first window shown
// is saved and closed and the program ends; a modeless window without it keeps the program
// running until it is closed. --clock-offset moves the database server's clock by DAYS, so
// that the module's clock check can be seen from both sides; it is refused for a module that
// opens a session of its own, whose clock it could not move.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

#include "db/session.h"
#include "host/arguments.h"
#include "host/commands.h"
#include "host/host_database.h"
#include "host/login_arguments.h"
#include "host/module_host.h"
#include "host/module_profile.h"
#include "host/qt_application.h"
#include "host/settings.h"
#include "host/window_capture.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"

namespace host {
namespace {

Login loginOf(const Arguments& arguments, const DatabaseLocation& database) {
    if (std::optional<Login> login = loginFromArguments(arguments, database))
        return *login;
    HostSettings settings = loadHostSettings();
    return {settings.demoUser, settings.demoPassword};
}

int intOption(const Arguments& arguments, const char* option, int fallback) {
    auto text = arguments.value(option);
    int value = fallback;
    if (text && !rtl::TryStrToInt(*text, value))
        throw UsageError(std::string(option) + " needs a whole number");
    return value;
}

double clockOffset(const Arguments& arguments) {
    auto text = arguments.value("--clock-offset");
    if (!text)
        return 0;
    // from_chars reads a point whatever the locale says; it takes no plus sign of its own.
    std::string_view number = *text;
    if (number.starts_with('+') && !number.substr(1).starts_with('-'))
        number.remove_prefix(1);
    double days = 0;
    const char* last = number.data() + number.size();
    auto [end, error] = std::from_chars(number.data(), last, days);
    if (error != std::errc() || end != last)
        throw UsageError("--clock-offset needs a number of days, such as -0.125");
    return days;
}

// Ends the application's event loop once no window is shown: looked at when the loop starts
// and in the pass after each window hides, so the program ends as the last one goes.
class EndWhenNoWindowIsShown : public QObject {
  public:
    explicit EndWhenNoWindowIsShown(QApplication& application) : application_(application) {
        application_.installEventFilter(this);
        check();
    }
    ~EndWhenNoWindowIsShown() override { application_.removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            check();
        return false;
    }

  private:
    // Queued, so that a window shown in place of the one hidden counts.
    void check() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (widget->isVisible())
                        return;
                }
                application_.quit();
            },
            Qt::QueuedConnection);
    }

    QApplication& application_;
};

// A modeless window keeps the program going until it is closed (or saved and closed).
void runUntilNoWindowIsShown(QApplication& application) {
    EndWhenNoWindowIsShown end(application);
    application.exec();
}

// The main window offers only the companies there are; the command line is held to the same.
void requireCompany(db::Session& session, int company) {
    const db::Value found = session.queryValue(
        "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1", {db::Value(company)});
    if (found.asInteger() == 0)
        throw rtl::Exception("--company " + std::to_string(company) + ": no such company");
}

std::string required(const Arguments& arguments, const char* option) {
    auto value = arguments.value(option);
    if (!value)
        throw UsageError(std::string(option) + " is required");
    return *value;
}

}  // namespace

int runRun(const std::vector<std::string>& args) {
    Arguments arguments(args, {{"--module", true},
                               {"--export", true},
                               {"--modal"},
                               {"--language", true},
                               {"--company", true},
                               kUserOption,
                               kPasswordOption,
                               kPasswordFileOption,
                               {"--screenshot", true},
                               {"--clock-offset", true}});
    const DatabaseLocation database = databaseLocation(arguments.single("database"));
    std::string moduleName = required(arguments, "--module");
    std::string exportName = required(arguments, "--export");
    bool modal = arguments.has("--modal");
    int language = intOption(arguments, "--language", 1);
    int company = intOption(arguments, "--company", 1);
    double offset = clockOffset(arguments);
    auto screenshot = arguments.value("--screenshot");
    Login login = loginOf(arguments, database);

    if (const ModuleProfile* profile = findModule(moduleName);
        profile && profile->connection == ConnectionKind::ParameterText && offset != 0)
        throw rtl::Exception("--clock-offset moves the clock of the host's session, which " +
                             moduleName + " does not use");
    prepareDatabase(database, false);
    std::unique_ptr<QApplication> application = makeApplication();
    std::unique_ptr<db::Session> session = openHostSession(database.text, login);
    session->setClockOffset(offset);
    requireCompany(*session, company);

    std::optional<WindowCapture> capture;
    if (screenshot) {
        capture.emplace(*screenshot,
                        [](const std::string& line) { std::cout << line << std::endl; });
    }
    ModuleHost modules(*session, login, moduleFolder(), &std::cout);
    modules.setLanguage(language);
    modules.setCompany(company);
    modules.openWindow(moduleName, exportName, modal);
    if (!modal)
        runUntilNoWindowIsShown(*application);
    if (capture && !capture->finished())
        throw rtl::Exception("no window was shown to save as " + *screenshot);
    if (capture && !capture->saved())
        throw rtl::Exception("cannot write the screenshot " + *screenshot);
    modules.finishAll();
    return 0;
}

}  // namespace host
