// The conformance tables on the server store: the same cases as on the file, each on a fresh
// database of the throwaway server. A case not yet holding on the server is named below with
// the one word of why, and skipped; the list shrinks as the server learns them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "conformance_cases.h"
#include "server_test.h"

namespace db::testing {
namespace {

// The cases by why they do not hold yet: an engine function the server does not have yet
// (functions); text written for the file where the server reads it otherwise (dialect); a
// stored routine or a block's local function called from SQL, which runs in the client
// (routines); a group function where the server refuses it before the engine can say so
// (grouping); a sequence beyond the server's 64 bits (bigint).
// clang-format off
const std::map<std::string, std::vector<std::string>> kNotYetOnTheServer = {
    {"functions",
     {"arithmetic_DivisionByZero", "arithmetic_DivisionByZeroOfDecimals", "arithmetic_RoundOfADecimalProduct", "arithmetic_TruncOfADecimalProduct", "arithmetic_DecimalSumsCompareExactly", "arithmetic_UnaryMinusOfADecimalResult", "arithmetic_NullInArithmetic", "arithmetic_IntegersBeyondTheDoublesStayExact", "arithmetic_SumOfTenTenthsIsOne", "arithmetic_SumAndAverageOfMoney", "arithmetic_SumOfNoRowsIsNull", "arithmetic_RunningAndMovingSums", "arithmetic_MoneyColumnStoresTheDecimalResult", "arithmetic_MoneyColumnRefusesAResultBeyondItsPrecision", "arithmetic_SumOfProductsOfMoney", "arithmetic_TextInArithmeticReadsTheSessionDecimalChar", "arithmetic_MoneyColumnStoresTheSumOfTenths", "arithmetic_BlockVariablesAddAsDecimals", "arithmetic_QuotientsRoundAsMoney", "arithmetic_QuotientsThatEnd", "arithmetic_ModOfDecimals", "arithmetic_AbsCeilFloorOfDecimalResults", "arithmetic_PowerWithWholeExponents", "arithmetic_PowerBeyondTheLargestNumber", "arithmetic_DatePlusAndMinusDays", "arithmetic_DatePlusAHourEqualsTheHour", "arithmetic_DateMinusDateIsDays", "arithmetic_DateArithmeticOnAColumn", "arithmetic_DaysBeforeTheEpochKeepTheirTime", "arithmetic_DateArithmeticBeyondTheYear9999", "arithmetic_WholeColumnsOfATableComputeAsTheServer", "boundaries_LeastIntegerDividedByMinusOne", "boundaries_LeastIntegerNegated", "boundaries_LeastIntegerInAFilterCondition", "boundaries_IntegersBeyondSixtyFourBits", "boundaries_PositionsAtTheEdgesOfTheRange", "column_writes_TextAgainstTheLength", "column_writes_BlockValuesAgainstTheColumn", "constraints_AddedDefaultFromTheClock", "dml_ToDateWithATimeUnderADateOnlyFormat", "dml_CreateTableAsSelectNamesItsColumns", "plsql_ExceptionInitCatchesAUniqueKeyViolation", "plsql_ExceptionInitCatchesAChildRecordFound", "plsql_ToNumberInPlsqlIsValueError", "plsql_ToNumberInPlsqlUnhandled", "plsql_ImplicitConversionInPlsqlIsValueError", "plsql_ConversionInAPlsqlConditionIsValueError", "plsql_ValueErrorIsNotInvalidNumber", "plsql_ToNumberInTheSqlOfABlockIsInvalidNumber", "plsql_ToNumberInTheSqlOfABlockUnhandled", "plsql_ExplicitCursorFetchesUntilNotFound", "plsql_FetchIntoARecordOfTheCursorsRowType", "plsql_CursorWithParametersAndADefault", "plsql_FetchAfterTheLastRowKeepsTheTargets", "plsql_CursorForLoopWithParameters", "plsql_CursorForLoopHoldsTheCursorOpen", "plsql_LocalProcedureWithInOutAndInOutParameters", "plsql_LocalProcedureWithNamedArguments", "plsql_ExecuteImmediateIntoUsing", "plsql_ExecuteImmediateBindsByPosition", "plsql_ExecuteImmediateIntoWithoutRow", "plsql_ExecuteImmediateOfDdlAndDml", "plsql_ExecuteImmediateUsingOutOfADynamicBlock", "plsql_ReturningTwoColumnsAsStored", "plsql_InsertReturningADate", "plsql_expressions_DecimalArithmetic", "plsql_expressions_NullThroughArithmeticAndConcatenation", "plsql_expressions_ConcatenationWritesNumbersInTheSessionFormat", "plsql_expressions_ToCharWithoutAFormat", "plsql_expressions_ValuesThatDoNotFitRaiseValueError", "queries_ScalarSubqueryOfTwoRows", "queries_ScalarSubqueryOnAKey", "queries_ColumnOutsideGroupBy", "queries_DistinctSortsOnlyBySelectedExpressions", "queries_CompoundMembersAgreeOnTypes", "queries_ListaggJoinsInTheGivenOrder", "queries_ConcatTakesNullAsEmpty", "queries_NestedAggregatesGiveOneRow", "queries_WithNamesSubqueries", "rownum_TopRowsOfAnOrderedInlineView"}},
    {"dialect",
     {"constraints_AddedDefaultPassesTheColumnType", "constraints_CompositeUniqueIndexWithANullPart", "dml_MergeWithTwoSourceRowsForOneTargetRow", "dml_MergeWithTwoEqualSourceRowsForOneTargetRow", "dml_MergeWithOneSourceRowPerTargetRow", "dml_MergeUpdatingAColumnOfTheOnClause", "dml_TextWithATimeWrittenIntoADate", "dml_CreateTableAsSelectCopiesColumnsAndRows", "plsql_CursorAttributesFromOpenToClose", "plsql_EachCallOfARecursiveProcedureHasItsOwnCursor", "plsql_SimpleCaseStatement", "plsql_UpdateReturningTheNewValue", "plsql_DeleteReturningTheOldValue", "plsql_UpdateReturningOfTwoRowsIsRefusedAndUndone", "plsql_expressions_ThreeValuedLogic", "privileges_AViewNeedsItsOwnGrantOnly", "privileges_DdlReachesTheAccountsOwnSchemaOnly", "queries_NextvalGivesOneNumberPerRow", "queries_QuantifiedComparisons", "rownum_AggregateOverTheFirstRows", "rownum_RownumPastTheFirstRowSelectsNothing", "rownum_RowsAreTakenUntilTheConditionFailsOnce", "rownum_RownumComparedWithABoundValue", "rownum_OrderBySortsTheRowsTaken", "rownum_GroupsAreFormedFromTheRowsTaken", "rownum_RownumInTheSelectListNumbersTheRows"}},
    {"routines",
     {"boundaries_DynamicBlocksShareTheLimitOfNestedCalls", "boundaries_RecursionThatIsCaughtLeavesTheBlockUsable", "plsql_RecursiveLocalFunction", "plsql_RecursionInsideACaseExpression", "plsql_RecursiveCallsKeepTheirOwnVariables", "plsql_DefaultsAndNamedAndMixedNotation", "plsql_LocalFunctionSeesTheNamesAroundItsDeclaration", "plsql_FunctionWithAnOutParameterInAnExpression", "plsql_LocalFunctionOfDates", "plsql_ForwardDeclarationForMutualRecursion", "plsql_UserExceptionOfALocalFunctionReachesTheCaller", "plsql_AFunctionInAConditionRunsOnce", "plsql_FunctionEndingWithoutReturn", "plsql_SimpleCaseEvaluatesItsSelectorOnce"}},
    {"grouping",
     {"queries_GroupFunctionsInTheWhereClause"}},
    {"bigint",
     {"boundaries_SequenceBeyondSixtyFourBits"}},
};
// clang-format on

const std::string* notYet(const Case& c) {
    for (const auto& [reason, names] : kNotYetOnTheServer) {
        if (std::find(names.begin(), names.end(), c.name) != names.end())
            return &reason;
    }
    return nullptr;
}

class ServerConformance : public ServerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ServerConformance, AnswersAsTheServer) {
    if (const std::string* reason = notYet(GetParam()))
        GTEST_SKIP() << "not yet on the server: " << *reason;
    auto owner = Session::create(uri());
    RunCase(GetParam(), *owner, uri());
}

INSTANTIATE_TEST_SUITE_P(Cases, ServerConformance, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace db::testing
