// TDatabase: a named connection that queries find by name ("Data_Base", "data_base" and
// "Data_base" are one; the registry belongs to the module, as this library is linked into
// each module). It either attaches to a session owned elsewhere (the host's handle) or
// opens its own from its parameters ("SERVER NAME" is the database file, "USER NAME",
// "PASSWORD") and then runs AfterConnect. Transactions are always asked of the session,
// because a block's COMMIT ends one behind the caller's back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/data_types.h"
#include "db/host_session.h"
#include "db/session.h"
#include "rtl/string_list.h"

namespace data {

class TDataSet;
class TDatabase;

using TDatabaseNotifyEvent = std::function<void(TDatabase& sender)>;

// How NUMBER columns become fields.
enum class TNumberMapping {
    AllFloat,     // every NUMBER is a float field
    ByPrecision,  // scale > 0: float; scale 0: up to 2 digits Shortint, 4 Smallint,
                  // 8 Integer, more BCD; NUMBER without precision: float
};

class TDatabase {
  public:
    explicit TDatabase(std::string databaseName = "");
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;
    ~TDatabase();

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(std::string name);  // "already registered" when another has it
    // The database of that name in this module, or null.
    static TDatabase* Find(const std::string& name);

    // name=value lines; Values("X") takes the first line named X, everything after the
    // first "=".
    rtl::TStringList& Params() { return params_; }
    void SetParams(const rtl::TStringList& params) { params_.Assign(params); }

    void Attach(zv_db_session* handle);
    void Attach(db::Session& session);
    void Detach();  // closes the datasets first; an own session is closed
    void Open();    // BeforeConnect, its own session from the parameters, then AfterConnect
    void Close() { Detach(); }
    bool Connected() const { return session_ != nullptr; }
    db::Session& Session() const;

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    TNumberMapping NumberMapping() const { return numberMapping_; }
    void SetNumberMapping(TNumberMapping mapping) { numberMapping_ = mapping; }

    const std::vector<TDataSet*>& DataSets() const { return dataSets_; }
    void CloseDataSets();
    void RegisterDataSet(TDataSet& dataSet);
    void UnregisterDataSet(TDataSet& dataSet);

    // BeforeConnect may still change the parameters.
    TDatabaseNotifyEvent BeforeConnect;
    TDatabaseNotifyEvent AfterConnect;

  private:
    std::string databaseName_;
    rtl::TStringList params_;
    db::Session* session_ = nullptr;
    std::unique_ptr<db::Session> ownSession_;
    TNumberMapping numberMapping_ = TNumberMapping::AllFloat;
    std::vector<TDataSet*> dataSets_;
};

}  // namespace data
