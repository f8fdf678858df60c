// Named connections and their registry (one per module: this library is linked into each).
#include "data/database.h"

#include <algorithm>

#include "data/dataset.h"
#include "data/query.h"
#include "rtl/strings.h"

namespace data {

namespace {

// Lists the live TDatabase objects for lookup by name; being a local static, the list is ready
// even for databases built during static initialisation. Each database works through session_,
// which is either lent by Attach or owned by ownSession_ after Open. Detach closes the datasets,
// unprepares the queries and only then lets go of the session, and it runs before a session is
// replaced and on destruction.
std::vector<TDatabase*>& Registry() {
    static std::vector<TDatabase*> databases;
    return databases;
}

}  // namespace

TDatabase::TDatabase(std::string databaseName) {
    // The name comes first: if it is taken, the constructor throws before the object gets into the
    // registry.
    SetDatabaseName(std::move(databaseName));
    Registry().push_back(this);
}

TDatabase::~TDatabase() {
    Detach();
    // Queries outlive the database, so each has to drop its pointer. The copy allows them to
    // unregister meanwhile.
    for (TDataSet* dataSet : std::vector<TDataSet*>(dataSets_)) {
        if (auto* query = dynamic_cast<TQuery*>(dataSet)) {
            query->ForgetDatabase(*this);
        }
    }
    std::erase(Registry(), this);
}

void TDatabase::SetDatabaseName(std::string name) {
    // A database may be given its own name again, and several may have an empty one; Find does not
    // return unnamed databases.
    if (TDatabase* other = Find(name); other && other != this && !name.empty()) {
        throw EDatabaseError("O nome de banco de dados '" + name + "' já está em uso");
    }
    databaseName_ = std::move(name);
}

TDatabase* TDatabase::Find(const std::string& name) {
    for (TDatabase* database : Registry()) {
        if (!name.empty() && rtl::SameText(database->databaseName_, name)) {
            return database;
        }
    }
    return nullptr;
}

void TDatabase::Attach(zv_db_session* handle) {
    if (!handle) {
        throw EDatabaseError("Banco de dados '" + databaseName_ + "': sem sessão");
    }
    Attach(*db::fromHandle(handle));
}

void TDatabase::Attach(db::Session& session) {
    Detach();
    session_ = &session;
}

void TDatabase::Detach() {
    CloseDataSets();
    for (TDataSet* dataSet : dataSets_) {
        if (auto* query = dynamic_cast<TQuery*>(dataSet)) {
            // Done while the session still exists, since prepared statements belong to it. The
            // loop walks dataSets_ itself, so UnPrepare must not register or unregister a dataset.
            query->UnPrepare();
        }
    }
    session_ = nullptr;
    // Frees the session only if Open made it; one lent by Attach stays with its owner.
    ownSession_.reset();
}

void TDatabase::Open() {
    if (Connected()) {
        return;
    }
    if (BeforeConnect) {
        // Runs before the parameters are read, so the handler can still fill them in.
        BeforeConnect(*this);
    }
    std::string path = params_.Values("SERVER NAME");
    if (path.empty()) {
        throw EDatabaseError("Banco de dados '" + databaseName_ +
                             "': falta o parâmetro SERVER NAME");
    }
    ownSession_ = db::Session::login(path, params_.Values("USER NAME"), params_.Values("PASSWORD"));
    session_ = ownSession_.get();
    if (AfterConnect) {
        try {
            // session_ is already set, so the handler can run statements. If it throws, the
            // connection is dropped and Open can be tried afresh.
            AfterConnect(*this);
        } catch (...) {
            Detach();
            throw;
        }
    }
}

db::Session& TDatabase::Session() const {
    // The transaction methods all come through here, so even InTransaction raises without a
    // connection instead of answering false.
    if (!session_) {
        throw EDatabaseError("O banco de dados '" + databaseName_ + "' não está conectado");
    }
    return *session_;
}

void TDatabase::StartTransaction() {
    Session().startTransaction();
}
void TDatabase::Commit() {
    Session().commit();
}
void TDatabase::Rollback() {
    Session().rollback();
}
bool TDatabase::InTransaction() const {
    return Session().inTransaction();
}

void TDatabase::CloseDataSets() {
    for (TDataSet* dataSet : std::vector<TDataSet*>(dataSets_)) {
        dataSet->Close();
    }
}

void TDatabase::RegisterDataSet(TDataSet& dataSet) {
    // Registering twice keeps one entry, so a dataset is closed once.
    if (std::find(dataSets_.begin(), dataSets_.end(), &dataSet) == dataSets_.end()) {
        dataSets_.push_back(&dataSet);
    }
}

void TDatabase::UnregisterDataSet(TDataSet& dataSet) {
    std::erase(dataSets_, &dataSet);
}

}  // namespace data
