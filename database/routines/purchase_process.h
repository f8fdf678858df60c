// What the purchasing routines share: the process a call names (by its quotation or by its
// year and number), whether it already has purchase orders, and their refusals, each an
// application error with the text the buyer reads.
#pragma once

#include <string>

#include <memory>
#include "db/routines.h"

#include "db/session.h"

namespace database::purchase {

// Refusals of the purchasing routines.
inline constexpr int kUnknownProcess = 20110;
inline constexpr int kWinnersExist = 20111;
inline constexpr int kOrdersExist = 20112;
inline constexpr int kNoWinner = 20113;
inline constexpr int kInvalidWinner = 20114;
inline constexpr int kMissingJustification = 20115;
inline constexpr int kInvalidTerms = 20116;
inline constexpr int kNoOrders = 20117;

struct Process {
    db::Value year;
    db::Value number;
    db::Value company;
    db::Value quotation;
    db::Value deliveryPlace;

    std::string text() const;  // "2026/15"
};

// Finding the process takes the database's write lock (by writing the process row as it is),
// so that what the routine reads next stays as it is until its caller commits.
Process processOfQuotation(db::Session& session, const db::Value& quotation);
Process processByKey(db::Session& session, const db::Value& year, const db::Value& number);

// Statements whose :1, :2, ... take binds[0], binds[1], ... wherever they stand in the text
// (the session's own shortcuts bind by order of first appearance).
void bindNumbered(db::Statement& statement, const std::vector<db::Value>& binds);
std::unique_ptr<db::Statement> prepared(db::Session& session, const std::string& sql,
                                        const std::vector<db::Value>& binds);
std::int64_t run(db::Session& session, const std::string& sql,
                 const std::vector<db::Value>& binds = {});
std::vector<std::vector<db::Value>> rows(db::Session& session, const std::string& sql,
                                         const std::vector<db::Value>& binds = {});
db::Value value(db::Session& session, const std::string& sql,
                const std::vector<db::Value>& binds = {});

bool hasOrders(db::Session& session, const Process& process);
void refuseWhenOrdersExist(db::Session& session, const Process& process);

}  // namespace database::purchase
