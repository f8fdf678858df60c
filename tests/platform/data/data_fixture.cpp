/*
 * Assigns to the dataset's events handlers that append the event's name to a log, so that a test
 * can compare the order in which they fire.
 */
#include "data_fixture.h"

namespace data_test {

void RecordEvents(data::TDataSet& dataSet, EventLog& log) {
    auto hook = [&log](const char* name) {
        // The name is copied but the log is held by reference, so it must outlive the handlers. A
        // test that later assigns its own handler to an event takes that event out of the log.
        return [&log, name](data::TDataSet&) { log.names.push_back(name); };
    };
    dataSet.BeforeOpen = hook("BeforeOpen");
    dataSet.AfterOpen = hook("AfterOpen");
    dataSet.BeforeClose = hook("BeforeClose");
    dataSet.AfterClose = hook("AfterClose");
    dataSet.BeforeInsert = hook("BeforeInsert");
    dataSet.AfterInsert = hook("AfterInsert");
    dataSet.BeforeEdit = hook("BeforeEdit");
    dataSet.AfterEdit = hook("AfterEdit");
    dataSet.BeforePost = hook("BeforePost");
    dataSet.AfterPost = hook("AfterPost");
    dataSet.BeforeCancel = hook("BeforeCancel");
    dataSet.AfterCancel = hook("AfterCancel");
    dataSet.BeforeDelete = hook("BeforeDelete");
    dataSet.AfterDelete = hook("AfterDelete");
    dataSet.BeforeScroll = hook("BeforeScroll");
    dataSet.AfterScroll = hook("AfterScroll");
    dataSet.BeforeRefresh = hook("BeforeRefresh");
    dataSet.AfterRefresh = hook("AfterRefresh");
    dataSet.OnNewRecord = hook("OnNewRecord");
}

}  // namespace data_test
