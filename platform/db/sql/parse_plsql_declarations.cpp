// The declaration section of a block: variables, constants, exceptions with their
// PRAGMA EXCEPTION_INIT, cursors with parameters, and local functions and procedures. The one
// design decision: the pragma is resolved here, where the server requires it (after its
// exception, in the same section), and becomes the exception's code, so
//     e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -2292);
// leaves one declaration E with errorCode -2292 and nothing for the interpreter to run.
#include "db/error.h"
#include "parser.h"

namespace db::sql {
namespace {

// The codes the pragma takes: a server error's SQLCODE, or 100 for NO_DATA_FOUND (-1403 is
// refused, as the server refuses it).
bool bindableCode(long long code) {
    return code == 100 || (code < 0 && code >= -1000000 && code != -1403);
}

}  // namespace

void Parser::declarations(PlBlock& blk) {
    while (!peekWord("BEGIN") && !atEnd()) {
        PlDeclaration decl;
        decl.pos = position();
        if (acceptWord("PRAGMA")) {
            if (acceptWord("EXCEPTION_INIT")) {
                exceptionInit(blk);
            } else {
                skipToEnd();
            }
            expectSymbol(";");
            continue;
        }
        if (acceptWord("CURSOR")) {
            decl.kind = PlDeclaration::Kind::Cursor;
            decl.name = identifier();
            decl.params = parameters();
            expectWord("IS");
            decl.cursorQuery = query();
        } else if (peekWord("FUNCTION") || peekWord("PROCEDURE")) {
            subprogram(decl);
        } else {
            decl.name = identifier();
            if (acceptWord("EXCEPTION")) {
                decl.kind = PlDeclaration::Kind::Exception;
            } else {
                variable(decl);
            }
        }
        expectSymbol(";");
        blk.declarations.push_back(std::move(decl));
    }
}

void Parser::variable(PlDeclaration& decl) {
    decl.constant = acceptWord("CONSTANT");
    decl.type = typeSpec();
    if (peekWord("NOT") && peekWord("NULL", 1)) {
        advance();
        advance();
        decl.notNull = true;
    }
    if (acceptSymbol(":=") || acceptWord("DEFAULT"))
        decl.initial = expression();
}

// PRAGMA EXCEPTION_INIT(name, code), after "EXCEPTION_INIT".
void Parser::exceptionInit(PlBlock& blk) {
    expectSymbol("(");
    const Token& nameToken = peek();
    const std::string name = identifier();
    expectSymbol(",");
    const Token& codeToken = peek();
    const bool negative = acceptSymbol("-");
    if (peek().kind != TokenKind::Number)
        unexpected();
    const std::string digits = advance().text;
    expectSymbol(")");
    const bool integral =
        digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 9;
    const long long code = integral ? std::stoll(digits) * (negative ? -1 : 1) : 0;
    if (!bindableCode(code))
        failAt(codeToken, errors::plsMessage<701>((negative ? "-" : "") + digits));
    for (PlDeclaration& declared : blk.declarations) {
        if (declared.kind == PlDeclaration::Kind::Exception && declared.name == name) {
            declared.errorCode = static_cast<int>(code);
            return;
        }
    }
    failAt(nameToken, errors::plsMessage<109>(name));
}

// FUNCTION name [(parameters)] RETURN type {IS | AS} declarations BEGIN ... END [name], or
// PROCEDURE without the RETURN; without IS it is the forward declaration of a later body.
void Parser::subprogram(PlDeclaration& decl) {
    const bool function = advance().text == "FUNCTION";
    decl.kind = function ? PlDeclaration::Kind::Function : PlDeclaration::Kind::Procedure;
    decl.name = identifier();
    decl.params = parameters();
    if (function) {
        expectWord("RETURN");
        decl.type = typeSpec();
    }
    if (acceptWord("IS") || acceptWord("AS"))
        decl.body = block(true);
}

// [IN | OUT | IN OUT], IN when none is written.
ParamMode Parser::parameterMode() {
    if (acceptWord("IN"))
        return acceptWord("OUT") ? ParamMode::InOut : ParamMode::In;
    return acceptWord("OUT") ? ParamMode::Out : ParamMode::In;
}

std::vector<PlParameter> Parser::parameters() {
    std::vector<PlParameter> params;
    if (!acceptSymbol("("))
        return params;
    do {
        PlParameter param;
        param.pos = position();
        param.name = identifier();
        param.mode = parameterMode();
        acceptWord("NOCOPY");
        param.type = typeSpec();
        if (acceptSymbol(":=") || acceptWord("DEFAULT"))
            param.defaultValue = expression();
        params.push_back(std::move(param));
    } while (acceptSymbol(","));
    expectSymbol(")");
    return params;
}

}  // namespace db::sql
