// The module fixture with the demo's credits and titles, a few titles of the fixture's own, the
// server's clock stopped at 10:00 of Tuesday 22/12/2026, and the owner's session for what the
// test sets up or reads back as another session sees it.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/session.h"
#include "framework/record_editor.h"
#include "rtl/datetime.h"
#include "support/module_test.h"
#include "ui/component.h"
#include "ui/form.h"

namespace credito_test {

// The demo's credits, by id: 1 the packaging supplier's R$ 1.500,00 (600,00 used), 2 its
// untouched R$ 350,00, 3 the mill's identified R$ 2.360,00, 4 the importer's US$ 120,00.
constexpr double kCreditoParcial = 1;
constexpr double kCreditoLivre = 2;
constexpr double kCreditoIdentificado = 3;
constexpr double kFornecedorEmbalagens = 1002;

class CreditoTest : public support::ModuleTest {
  protected:
    static inline const rtl::TDateTime kAgora = rtl::EncodeDate(2026, 12, 22) + 10.0 / 24;

    void SetUp() override {
        ModuleTest::SetUp();
        owner_ = db::Session::openAsOwner(path_);
        // Company 2 is a branch of company 1 and may use its accounts.
        owner_->execute(
            "INSERT INTO ZEVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) "
            "VALUES (1, 2)");
        Session().fixClock(kAgora);
    }

    // A new open title of the supplier in reais, of company 1, due on the given day.
    double NovoTitulo(const std::string& numero, double fornecedor, double valor,
                      rtl::TDateTime vencimento, const std::string& extras = "") {
        owner_->execute(
            "INSERT INTO ZEVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, "
            "NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, "
            "DATA_VENCIMENTO_ORIGINAL, VALOR) VALUES (ZEVRA_FIN.SQ_TITULO_PAGAR.NEXTVAL, 1, 1, "
            ":1, 1, 1, :2, :3, :4, :5, :5, :6)",
            {fornecedor, numero, "BANCO-" + numero, db::Value::date(rtl::DateOf(vencimento) - 30),
             db::Value::date(rtl::DateOf(vencimento)), valor});
        const double titulo = Chave(numero);
        if (!extras.empty())
            owner_->execute("UPDATE ZEVRA_FIN.TITULO_PAGAR SET " + extras +
                                " WHERE SEQUENCIAL_TITULO_PAGAR = :1",
                            {titulo});
        return titulo;
    }

    double Chave(const std::string& numeroTitulo) {
        return owner_
            ->queryValue(
                "SELECT SEQUENCIAL_TITULO_PAGAR FROM ZEVRA_FIN.TITULO_PAGAR WHERE "
                "NUMERO_TITULO = :1",
                {numeroTitulo})
            .asReal();
    }

    void Owner(const std::string& sql) { owner_->execute(sql); }

    // Rows as another session sees them, one text per row.
    std::vector<std::string> Committed(const std::string& select) {
        std::vector<std::string> texts;
        for (const auto& row : owner_->query(select))
            texts.push_back(row[0].text());
        return texts;
    }

    // "value situation user" of a credit, as committed.
    std::string Identificacao(double credito) {
        return Committed(
                   "SELECT NVL(TO_CHAR(DATA_IDENTIFICACAO, 'DD/MM/YYYY'), '-') || ' ' || "
                   "NVL(USUARIO_IDENTIFICACAO, '-') FROM ZEVRA_FIN.CREDITO_PAGAR WHERE "
                   "ID_CREDITO_PAGAR = " +
                   std::to_string(static_cast<int>(credito)))
            .at(0);
    }

    // "title gross net" of each payment of a credit, as committed.
    std::vector<std::string> Pagamentos(double credito) {
        return Committed(
            "SELECT T.NUMERO_TITULO || ' ' || P.VALOR_BRUTO || ' ' || P.VALOR_LIQUIDO FROM "
            "ZEVRA_FIN.CREDITO_PAGAR_IDENTIFICADO I, ZEVRA_FIN.PAGAMENTO_FATURA P, "
            "ZEVRA_FIN.TITULO_PAGAR T WHERE I.ID_CREDITO_PAGAR = " +
            std::to_string(static_cast<int>(credito)) +
            " AND P.ID_PAGAMENTO_FATURA = I.ID_PAGAMENTO_FATURA AND T.SEQUENCIAL_TITULO_PAGAR = "
            "P.SEQUENCIAL_TITULO_PAGAR ORDER BY I.ID_CREDITO_PAGAR_IDENTIFICADO");
    }

    void TearDown() override {
        janelas_.reset();
        ModuleTest::TearDown();
    }

    // The innermost modal window among the forms the owner owns and theirs, or nil.
    static ui::TCustomForm* JanelaModal(const ui::TComponent& owner) {
        for (int i = owner.ComponentCount() - 1; i >= 0; --i) {
            if (ui::TCustomForm* inner = JanelaModal(*owner.Components(i)))
                return inner;
            auto* form = dynamic_cast<ui::TCustomForm*>(owner.Components(i));
            if (form != nullptr && form->Modal())
                return form;
        }
        return nullptr;
    }
    // The modal window of that class among the test's windows.
    template <class Form>
    Form* Modal() {
        return dynamic_cast<Form*>(JanelaModal(*janelas_));
    }

    // Runs the opening of a modal window; while one is modal, each step in turn as the user's
    // next action. A window still modal after the last step fails the test and is closed.
    void WhileModal(const std::function<void()>& opening,
                    std::vector<std::function<void()>> steps) {
        QObject context;
        std::size_t next = 0;
        // The modal widget a running step acts in; the step's own events (a user's clicks and
        // keys let the loop run) must not start the next step there.
        QWidget* running = nullptr;
        std::function<void()> runNext = [&] {
            if (running != nullptr && QApplication::activeModalWidget() == running) {
                QTimer::singleShot(0, &context, runNext);
            } else if (JanelaModal(*janelas_) == nullptr && next < steps.size()) {
                QTimer::singleShot(0, &context, runNext);  // the window is still on its way
            } else if (next < steps.size()) {
                // Queued first: a step that opens a window runs the next one inside it.
                QTimer::singleShot(0, &context, runNext);
                QWidget* outer = running;
                running = QApplication::activeModalWidget();
                steps[next++]();
                running = outer;
            } else if (ui::TCustomForm* open = JanelaModal(*janelas_)) {
                ADD_FAILURE() << open->Name() << " is still open after the last step";
                if (auto* editor =
                        dynamic_cast<framework::RecordEditor<framework::FramedWindow>*>(open))
                    editor->NO_Update = true;  // closes without asking
                open->Close();
                QTimer::singleShot(0, &context, runNext);
            }
        };
        QTimer::singleShot(0, &context, runNext);
        opening();
        EXPECT_EQ(next, steps.size()) << "the window closed before the last step";
    }

    std::unique_ptr<db::Session> owner_;
    // The owner of every window a test makes, freed with the test.
    std::unique_ptr<ui::TComponent> janelas_ = std::make_unique<ui::TComponent>(nullptr);
};

}  // namespace credito_test
