// The quotation editor's item pivot for a process of 500 materials (one request each) and 10,
// 30 or 60 participants, every participant quoting every material: the pivot computed and
// loaded into its dataset. Anchor: the raw SQLite fetch of the rows it reads (the requests and
// every participant's quoted rows) on the same file, each value read by its type. Goal: the
// pivot within twice the raw fetch.
// A typed price posted, over 30 participants: 100 cells edited and their rows posted one after
// the other, each post recomputing the item's totals and writing back the participant's row
// and grand total. Anchor: the raw UPDATE statements and the sum it sends, in one transaction
// per post. Goal: each post under 5 ms.
#include <sqlite3.h>
#include <stdlib.h>

#include <map>
#include <memory>
#include <string>

#include "bench_module.h"
#include "data/client_dataset.h"
#include "offscreen_widgets.h"
#include "purchasing/quotation/cotacao_compra_pivot.h"
#include "purchasing/quotation/cotacao_compra_pivot_precos.h"
#include "quotation_process.h"
#include "raw_sqlite.h"

namespace {

constexpr int kMaterials = 500;
constexpr int kPostedParticipants = 30;
constexpr int kFirstMaterial = 60001;
constexpr int kFirstSupplier = 60001;

// The demo database with the benchmark's process and every participant's quoted rows, each
// participant a few percent dearer than the one before.
QuotationProcess makeProcess(int participants) {
    return makeQuotationProcess(
        "quotation-pivot-" + std::to_string(participants) + ".db", participants, kMaterials,
        kFirstMaterial, kFirstSupplier,
        [](db::Session& s, const QuotationProcess& p, int k, int supplier) {
            const std::int64_t id = p.quotation * 100 + k;
            s.execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
                "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM) VALUES (:1, :2, :3, :4)",
                {id, p.quotation, supplier, k});
            s.execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_COMPRA, "
                "VALOR_UNITARIO, VALOR_TOTAL, PRAZO_ENTREGA) "
                "SELECT :1, CODIGO_MATERIAL, 'KG', 10, 10, :2, 10 * :2, 5 "
                "FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL >= :3",
                {id, 2.0 + 0.03 * k, kFirstMaterial});
        });
}

const QuotationProcess& benchProcess(int participants) {
    static std::map<int, QuotationProcess> made;
    auto found = made.find(participants);
    if (found == made.end())
        found = made.emplace(participants, makeProcess(participants)).first;
    return found->second;
}

// One at a time: the module's connection is attached to its session.
std::unique_ptr<BenchModule> shared;
int sharedParticipants = 0;

// The benchmark's process as the editor binds it, on the module's connection.
purchasing::ParametrosPivot PivotParameters(int participants) {
    const QuotationProcess& p = benchProcess(participants);
    if (sharedParticipants != participants) {
        shared.reset();
        shared = std::make_unique<BenchModule>(db::Session::openAsOwner(p.path));
        sharedParticipants = participants;
    }
    purchasing::ParametrosPivot parametros;
    parametros.anoProcesso = static_cast<double>(p.year);
    parametros.numeroProcesso = static_cast<double>(p.number);
    parametros.dataBase = data::Variant::FromDate((*shared->session).sysdate());
    return parametros;
}

bench::Side PivotOpen(int participants) {
    return {[participants] {
        PivotParameters(participants);
        auto pivot = std::make_shared<data::TClientDataSet>();
        return bench::Work{[participants, pivot] {
            purchasing::CarregaPivot(*pivot, purchasing::CalculaPivotMaterial(
                                                 PivotParameters(participants), participants));
            bench::Note("rows", pivot->RecordCount());
            bench::Note("fields", pivot->FieldCount());
        }};
    }};
}

// Every value of the rows the pivot reads, stepped through in raw SQLite.
bench::Side ItemRowsRawFetch(int participants) {
    return {[participants] {
        const QuotationProcess& p = benchProcess(participants);
        auto raw = std::make_shared<RawConnection>(p.path);
        sqlite3_stmt* requests = raw->prepare(
            "SELECT S.CODIGO_MATERIAL, M.NOME, S.QUANTIDADE, S.MARCA, S.CODIGO_UNIDADE_MEDIDA, "
            "M.ID_TIPO_MATERIAL_BRC FROM \"ZEVRA_MAT.SOLICITACAO_COMPRA\" S "
            "JOIN \"ZEVRA_MAT.MATERIAL\" M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL "
            "WHERE S.ANO_PROCESSO = ?1 AND S.NUMERO_PROCESSO = ?2");
        sqlite3_stmt* quoted = raw->prepare(
            "SELECT CM.CODIGO_MATERIAL, CF.ORDEM, CM.CODIGO_UNIDADE_MEDIDA, CM.QUANTIDADE, "
            "CM.QUANTIDADE_COMPRA, CM.VALOR_UNITARIO, CM.TIPO_IMPOSTO, CM.VALOR_IMPOSTO, "
            "CM.PERCENTUAL_ICMS, CM.VALOR_ACRESCIMO, CM.VALOR_DESCONTO, CM.VALOR_ICMS_ST, "
            "CM.VALOR_TOTAL, CF.ENCERRADA, CM.PRAZO_ENTREGA, CM.MARCA, CF.CODIGO_MOEDA, "
            "CM.VENCEDOR FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" CF "
            "JOIN \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM "
            "ON CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR "
            "WHERE CF.ID_COTACAO_COMPRA = ?1");
        return bench::Work{[raw, requests, quoted, &p] {
            std::int64_t rows = 0;
            auto fetch = [&rows](sqlite3_stmt* statement) {
                for (; sqlite3_step(statement) == SQLITE_ROW; ++rows)
                    ReadTyped(statement);
                sqlite3_reset(statement);
            };
            sqlite3_bind_int64(requests, 1, p.year);
            sqlite3_bind_int64(requests, 2, p.number);
            fetch(requests);
            sqlite3_bind_int64(quoted, 1, p.quotation);
            fetch(quoted);
            bench::Note("rows", static_cast<double>(rows));
        }};
    }};
}

constexpr int kCellsPosted = 100;

// The participant and material of posted cell i: a different row and participant each time.
int ParticipantOfCell(int cell) {
    return cell % kPostedParticipants + 1;
}

bench::Side PricePosts() {
    return {[] {
        const purchasing::ParametrosPivot parametros = PivotParameters(kPostedParticipants);
        const QuotationProcess& p = benchProcess(kPostedParticipants);
        auto pivot = std::make_shared<data::TClientDataSet>();
        purchasing::CarregaPivot(*pivot,
                                 purchasing::CalculaPivotMaterial(parametros, kPostedParticipants));
        pivot->BeforePost = [](data::TDataSet& row) {
            purchasing::IndicesMoeda indices("N", data::Variant::Null());
            purchasing::RecalculaTotalItem(row, kPostedParticipants, indices);
        };
        data::TClientDataSet* posted = pivot.get();
        pivot->AfterPost = [posted, &p](data::TDataSet& row) {
            purchasing::GravaItemParticipantes(
                row, purchasing::LeParticipantesCotacao(static_cast<double>(p.quotation)));
            posted->CommitUpdates();
        };
        auto cell = std::make_shared<int>(0);
        return bench::Work{[pivot, cell] {
            for (int i = 0; i < kCellsPosted; ++i, ++*cell) {
                pivot->Next();
                if (pivot->Eof())
                    pivot->First();
                pivot->Edit();
                pivot->FieldByName("VALOR_UNITARIO_" + std::to_string(ParticipantOfCell(*cell)))
                    .SetAsFloat(3.0 + 0.01 * (*cell % 1000));
                pivot->Post();
            }
        }};
    }};
}

bench::Side PricePostRawUpdates() {
    return {[] {
        const QuotationProcess& p = benchProcess(kPostedParticipants);
        auto raw = std::make_shared<RawConnection>(p.path);
        sqlite3_stmt* item = raw->prepare(
            "UPDATE \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" SET VALOR_UNITARIO = ?1, "
            "VALOR_TOTAL = 10 * ?1 WHERE ID_COTACAO_COMPRA_FORNECEDOR = ?2 AND CODIGO_MATERIAL = "
            "?3");
        sqlite3_stmt* sum = raw->prepare(
            "SELECT SUM(VALOR_TOTAL) FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" "
            "WHERE ID_COTACAO_COMPRA_FORNECEDOR = ?1");
        sqlite3_stmt* total = raw->prepare(
            "UPDATE \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" SET VALOR_TOTAL = ?1 "
            "WHERE ID_COTACAO_COMPRA_FORNECEDOR = ?2");
        auto cell = std::make_shared<int>(0);
        return bench::Work{[=, &p] {
            for (int i = 0; i < kCellsPosted; ++i, ++*cell) {
                const std::int64_t participant = p.quotation * 100 + ParticipantOfCell(*cell);
                raw->exec("BEGIN");
                sqlite3_bind_double(item, 1, 3.0 + 0.01 * (*cell % 1000));
                sqlite3_bind_int64(item, 2, participant);
                sqlite3_bind_int64(item, 3, kFirstMaterial + *cell % kMaterials);
                raw->run(item);
                sqlite3_bind_int64(sum, 1, participant);
                sqlite3_step(sum);
                const double sumOfItems = sqlite3_column_double(sum, 0);
                sqlite3_reset(sum);
                sqlite3_bind_double(total, 1, sumOfItems);
                sqlite3_bind_int64(total, 2, participant);
                raw->run(total);
                raw->exec("COMMIT");
            }
        }};
    }};
}

std::vector<bench::Pair> Pairs() {
    std::vector<bench::Pair> pairs;
    for (int participants : {10, 30, 60}) {
        pairs.push_back(
            {"item pivot of " + std::to_string(participants) + " participants x 500 materials",
             ItemRowsRawFetch(participants), PivotOpen(participants), 1, 2});
    }
    pairs.push_back({"100 typed prices posted (30 participants)", PricePostRawUpdates(),
                     PricePosts(), kCellsPosted});
    return pairs;
}

}  // namespace

int main(int argc, char** argv) {
    database::registerRoutines();
    return RunOffscreen(argc, argv, Pairs, [] { shared.reset(); });
}
