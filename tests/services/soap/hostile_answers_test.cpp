// Answers come from outside: a DOCTYPE is refused before anything of it is read (so no entity
// is declared, expanded or fetched, and no local file is opened), nesting depth, size, text
// length and the attributes of one element are capped, and whatever libxml2 finds wrong is an error
// naming the answer.
#include <gtest/gtest.h>

#include <fstream>

#include "services/soap/message_reader.h"
#include "soap_test_support.h"
#include "support/temp_dir.h"

namespace soap::testing {
namespace {

const Registries& Fixture() {
    static const OrdersRegistries fixture;
    return fixture.registries;
}

std::string ReadError(const std::string& answer, const ReadLimits& limits = {}) {
    return ErrorOf(
        [&] { ReadResponse(Fixture(), Orders().Port("IOrders"), "Swap", answer, limits); });
}

std::string Envelope(const std::string& result, const std::string& prologue = {}) {
    return "<?xml version=\"1.0\"?>" + prologue +
           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<SwapResponse xmlns=\"http://tempuri.org/\"><SwapResult>" +
           result + "</SwapResult></SwapResponse></s:Body></s:Envelope>";
}

TEST(HostileAnswers, AnExternalEntityIsRefusedAndItsFileNeverRead) {
    const support::TempDir folder;
    const std::string secret = folder.file("secret.txt");
    std::ofstream(secret) << "the contents of a local file";
    const std::string answer = Envelope(
        "&secret;", "<!DOCTYPE s:Envelope [<!ENTITY secret SYSTEM \"file://" + secret + "\">]>");
    const std::string error = ReadError(answer);
    EXPECT_EQ(error, "the answer of Swap is refused: it declares a document type (DOCTYPE)");
    EXPECT_EQ(error.find("contents"), std::string::npos);
}

TEST(HostileAnswers, ABillionLaughsIsRefusedBeforeAnyEntityIsDeclared) {
    std::string entities = "<!ENTITY lol0 \"lol\">";
    for (int i = 1; i <= 9; ++i)
        entities += "<!ENTITY lol" + std::to_string(i) + " \"" + std::string(10, '&') + "\">";
    // Each level names the one below it ten times: 10^9 "lol"s once expanded.
    for (int i = 1; i <= 9; ++i) {
        std::string refs;
        for (int k = 0; k < 10; ++k)
            refs += "&lol" + std::to_string(i - 1) + ";";
        entities.replace(entities.find(std::string(10, '&')), 10, refs);
    }
    const std::string answer = Envelope("&lol9;", "<!DOCTYPE s:Envelope [" + entities + "]>");
    EXPECT_EQ(ReadError(answer),
              "the answer of Swap is refused: it declares a document type (DOCTYPE)");
}

TEST(HostileAnswers, TenThousandLevelsOfNestingStopAtTheCap) {
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += "<a>";
    for (int i = 0; i < 10000; ++i)
        deep += "</a>";
    EXPECT_EQ(ReadError(Envelope(deep)),
              "the answer of Swap is refused: its elements nest deeper than 128 levels");
    ReadLimits shallow;
    shallow.maxDepth = 4;  // the envelope, the body, the wrapper and the result
    EXPECT_EQ(ReadError(Envelope("<a/>"), shallow),
              "the answer of Swap is refused: its elements nest deeper than 4 levels");
    EXPECT_EQ(ReadError(Envelope("x"), shallow), "");
}

TEST(HostileAnswers, SizeAndTextLengthAreCapped) {
    ReadLimits limits;
    limits.maxBytes = 400;
    EXPECT_EQ(ReadError(Envelope(std::string(400, 'x')), limits),
              "the answer of Swap is refused: it is longer than 400 bytes");
    limits = ReadLimits();
    limits.maxTextBytes = 16;
    EXPECT_EQ(ReadError(Envelope(std::string(17, 'x')), limits),
              "the answer of Swap is refused: a text is longer than 16 bytes");
    EXPECT_EQ(ReadError(Envelope(std::string(16, 'x')), limits), "");
}

// libxml2 checks each attribute of a start tag against all the others before it: their count is
// capped before it reads the text, namespace declarations included. The envelope and the wrapper
// declare one namespace each.
TEST(HostileAnswers, TheAttributesOfOneElementAreCappedBeforeTheParserReadsThem) {
    std::string many;
    for (int i = 0; i < 257; ++i)
        many += " a" + std::to_string(i) + "=\"\"";
    const auto withAttributes = [](const std::string& attributes, const std::string& value) {
        std::string answer = Envelope(value);
        return answer.insert(answer.find("<SwapResult") + 11, attributes);
    };
    EXPECT_EQ(ReadError(withAttributes(many, "x")),
              "the answer of Swap is refused: an element has more than 256 attributes");
    EXPECT_EQ(ReadError(withAttributes(many.substr(0, many.rfind(' ')), "x")), "");

    ReadLimits three;
    three.maxAttributes = 3;
    const struct {
        const char* name;
        const char* attributes;
        const char* value;
        const char* error;
    } cases[] = {
        {"at the cap", R"( a="1" b="2" c="3")", "x", ""},
        {"beyond it", R"( a="1" b="2" c="3" d="4")", "x", "an element has more than 3 attributes"},
        {"namespace declarations count", R"( xmlns:p="urn:p" p:a="1" b="2" c="3")", "x",
         "an element has more than 3 attributes"},
        {"quoted text does not", R"( a="x=y>z" b='"=' c="&#61;")", "x", ""},
        {"nor comments, instructions and CDATA", "",
         "<!-- a=1 b=2 c=3 d=4 -->x<?pi a=1 b=2 c=3 d=4?><![CDATA[a=1 b=2 c=3 d=4]]>", ""},
        {"a start tag the parser reads after a broken value",
         R"( a="<x b="1" c="2" d="3" e="4"/>")", "x", "an element has more than 3 attributes"},
        {"a start tag the parser reads after a broken comment", "",
         "<!-- \x01 <x a=\"1\" b=\"2\" c=\"3\" d=\"4\"/> -->",
         "an element has more than 3 attributes"},
    };
    for (const auto& c : cases) {
        const std::string expected =
            *c.error == '\0' ? "" : std::string("the answer of Swap is refused: ") + c.error;
        EXPECT_EQ(ReadError(withAttributes(c.attributes, c.value), three), expected) << c.name;
    }
}

TEST(HostileAnswers, WhatIsNoWellFormedXmlIsAnError) {
    EXPECT_EQ(ReadError(Envelope("&undeclared;")),
              "the answer of Swap is no well-formed XML: Entity 'undeclared' not defined (line 1)");
    EXPECT_EQ(
        ReadError("HTTP/1.1 500 Internal Server Error"),
        "the answer of Swap is no well-formed XML: Start tag expected, '<' not found (line 1)");
    EXPECT_EQ(ReadError(Envelope("<u:x/>")),
              "the answer of Swap is no well-formed XML: Namespace prefix u on x is not defined "
              "(line 1)");
    EXPECT_EQ(ReadError(""),
              "the answer of Swap is no well-formed XML: Document is empty (line 1)");
}

}  // namespace
}  // namespace soap::testing
