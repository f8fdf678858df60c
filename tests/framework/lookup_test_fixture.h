// The lookup windows on a fresh demo database, driven from inside their modal loop as the
// user drives them. Whatever the user's steps leave open is cancelled, so a test never hangs;
// every dialog is answered by the script, and an unexpected one fails the test.
#pragma once

#include <gtest/gtest.h>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "data/fields.h"
#include "data/query.h"
#include "support/module_test.h"
#include "ui/application.h"
#include "ui/dialog_script.h"
#include "ui/form.h"

namespace lookup_test {

// The first three demo entities: 1001 "Moinho Campos Gerais S.A.", 1002 "Embalagens Iguaçu
// Ltda" and 1003 "Transportes Serra do Mar Ltda", whose E_MAIL is NULL.
inline constexpr const char* kEntidades =
    "SELECT CODIGO_ENTIDADE, NOME, E_MAIL FROM ZEVRA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE <= 1003";

class LookupTest : public support::ModuleTest {
  protected:
    // Runs the steps once the window shows modally; a window they leave open is cancelled.
    static void WhileShown(ui::TCustomForm& window, std::function<void()> steps) {
        QTimer::singleShot(0, [&window, steps = std::move(steps)] {
            EXPECT_TRUE(window.Modal());
            steps();
            if (window.Modal() && window.ModalResult() == ui::mrNone)
                window.SetModalResult(ui::mrCancel);
        });
    }

    // The values of one column of the query, in row order; the cursor goes back where it was.
    static std::vector<std::string> Column(data::TQuery& query, const std::string& field) {
        std::vector<std::string> values;
        const int recNo = query.RecNo();
        for (query.First(); !query.Eof(); query.Next())
            values.push_back(query.FieldByName(field).AsString());
        if (recNo > 0)
            query.SetRecNo(recNo);
        return values;
    }
};

}  // namespace lookup_test
