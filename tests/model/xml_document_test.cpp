/*
 * Builds small trees of nodes by hand or from XML text and compares the exact bytes written, the
 * nodes read back and the errors thrown. Most reader tests go through one helper that loads a
 * string into a fresh document; writer tests attach a root, add children through the pointers
 * AddChild returns, then ask for the text. Several tests chain both directions, so the expected
 * strings record where a round trip keeps the data and where it changes it. Lookups leave their
 * result in the document or node itself, so a test reads that state before its next search.
 */
#include "model/xml_document.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace dw;

namespace {

// The caller holds the document for as long as it uses node pointers taken from it. An exception
// from the reader passes straight through to the test.
std::unique_ptr<TXMLDocument> Parsed(const std::string& text) {
    auto doc = std::make_unique<TXMLDocument>("TEST");
    doc->LoadFromString(text);
    return doc;
}

} // namespace

TEST(XmlEscape, TableAndRoundTrip) {
    EXPECT_EQ(XmlEscape("a&b<c>d\"e'f\ng\rh"), "a&amp;b&lt;c&gt;d&quot;e&apos;f&#10;g\rh");
    // The entity text of a literal "&lt;" survives the round trip.
    for (std::string s : {"&lt;", "&amp;amp;", "x&#10;y", "plain", "", "&", "&&;", "<>\"'\n"})
        EXPECT_EQ(XmlUnescape(XmlEscape(s)), s) << s;
    // Replacement is cautious: an unknown name stays as written, and "&gt" without its semicolon
    // stays too, without swallowing the "&#10;" right behind it.
    EXPECT_EQ(XmlUnescape("&lt;&unknown;&gt&#10;"), "<&unknown;&gt\n");
}

TEST(XmlWriter, TextWithAmpersandAndSelfClosingTag) {
    TXMLDocument doc("FONTFILE");
    doc.SetRoot(std::make_unique<TXMLNode>("FONT", nullptr, ""));
    doc.Root()->AddChild("FONTNAME", "A & B");
    // Lines are separated by CR LF with none after the last, and each level indents by five
    // blanks. Text of an element without children stays on the line of its tags.
    EXPECT_EQ(doc.AsXml(), "<FONT>\r\n     <FONTNAME>A &amp; B</FONTNAME>\r\n</FONT>");

    TXMLNode ch("CHAR", nullptr, "");
    ch.AddIntAttribute("CODE", 32);
    ch.AddAttribute("PIXELS", "0,1");
    EXPECT_EQ(ch.AsXml(), "<CHAR CODE=\"32\" PIXELS=\"0,1\"/>");
    // With neither text nor children the flag alone decides between the "/>" form and a start and
    // end tag pair.
    ch.ShortEmptyTag = false;
    EXPECT_EQ(ch.AsXml(), "<CHAR CODE=\"32\" PIXELS=\"0,1\"></CHAR>");
}

TEST(XmlWriter, DocumentWithPrologTextAndChildren) {
    TXMLDocument doc("FONTFILE");
    doc.SetDefaultProlog();
    EXPECT_EQ(doc.AsXml(), "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>");
    doc.SetRoot(std::make_unique<TXMLNode>("A", nullptr, "top"));
    TXMLNode* b = doc.Root()->AddChild("B");
    b->AddBoolChild("C", true);
    b->AddIntChild("D", -7);
    // FileText ends the last line with CR LF, which AsXml does not. Once an element has children,
    // its own text moves to a line of its own at the children's indent.
    EXPECT_EQ(doc.FileText(), "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
                              "<A>\r\n"
                              "     top\r\n"
                              "     <B>\r\n"
                              "          <C>1</C>\r\n"
                              "          <D>-7</D>\r\n"
                              "     </B>\r\n"
                              "</A>\r\n");
    EXPECT_EQ(b->ChildAt(1)->Path(), "\\A\\B\\D");
    // Levels count from 0 at the root: A is 0, B is 1, D is 2.
    EXPECT_EQ(b->ChildAt(1)->Level(), 2);
    doc.Prolog = " \t";
    EXPECT_EQ(doc.AsXml().rfind("<A>", 0), 0u); // a blank prolog is not written
}

TEST(XmlWriter, LineFeedEscapedCarriageReturnLostOnReading) {
    TXMLDocument doc("T");
    doc.SetRoot(std::make_unique<TXMLNode>("A", nullptr, ""));
    doc.Root()->AddAttribute("V", "one\ntwo\rthree");
    const std::string file = doc.FileText();
    // Only the line feed is escaped. The raw carriage return becomes a real CR LF in the file, and
    // the reader drops line breaks inside a value, so "two" and "three" run together.
    EXPECT_EQ(file, "<A V=\"one&#10;two\r\nthree\"/>\r\n");
    auto back = Parsed(file);
    EXPECT_EQ(back->Root()->ReadAttribute("V", ""), "one\ntwothree");
}

TEST(XmlReader, ReadsWhatTheWriterWrites) {
    TXMLDocument doc("T");
    doc.SetDefaultProlog();
    doc.SetRoot(std::make_unique<TXMLNode>("FONT", nullptr, ""));
    doc.Root()->AddChild("FONTNAME", "<Big> & \"quoted\" 'x'");
    TXMLNode* size = doc.Root()->AddChild("FONTSIZE");
    size->AddIntAttribute("WIDTH", 8);
    size->AddBoolAttribute("PROPORTIONAL", false);
    auto back = Parsed(doc.FileText());
    ASSERT_TRUE(back->Root());
    EXPECT_EQ(back->Prolog, doc.Prolog);
    EXPECT_EQ(back->Root()->ReadChildText("FONTNAME", "?"), "<Big> & \"quoted\" 'x'");
    TXMLNode* s = back->Root()->ChildByName("FONTSIZE");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ReadIntAttribute("WIDTH", 0), 8);
    EXPECT_FALSE(s->ReadBoolAttribute("PROPORTIONAL", true));
    // The default is returned only because the attribute is absent; the line above shows a stored
    // false winning over a default of true.
    EXPECT_TRUE(s->ReadBoolAttribute("ABSENT", true));
    EXPECT_EQ(s->ReadIntAttribute("ABSENT", 42), 42);
    // Writing again gives the same bytes because no element here has both text and children; such
    // text would pick up indent blanks on reading.
    EXPECT_EQ(back->FileText(), doc.FileText());
}

TEST(XmlReader, AcceptedSubset) {
    struct Case {
        const char* text;
        const char* path; // element looked up with FindPath
        const char* attr;
        const char* value; // nullptr: no such attribute
        const char* elementText;
    };
    // Blanks before an element's text are dropped and those after it kept. Entities are decoded
    // once, so "&amp;lt;" gives "&lt;" and not "<". An unclosed quote or element is accepted with
    // what was read so far.
    const Case cases[] = {
        {"<A x=\"1\"/>", "A", "x", "1", ""},
        // Blanks around "=" take the form outside the subset: the value is not the one written.
        {"<A x = \"1\"/>", "A", "x", " ", ""},
        {"<A\r\n  x=\"1\"\r\n y=\"2\"/>", "A", "y", "2", ""},
        {"<A>  text  <B/></A>", "A", "x", nullptr, "text  "},
        {"<!-- note --><!DOCTYPE A><A>t</A>", "A", "x", nullptr, "t"},
        {"junk before <A>t</A> and after", "A", "x", nullptr, "t"},
        {"<A><B v=\"a&amp;lt;b\"/></A>", "A\\B", "v", "a&lt;b", ""},
        {"<A x=\"never closed", "A", "x", "never closed", ""},
        {"<A>", "A", "x", nullptr, ""},
        {"<A x=\"1\" x=\"2\"/>", "A", "x", "2", ""}, // the last of a name wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto doc = Parsed(c.text);
        // A failed lookup leaves CurrentNode null, so the test has to stop here before the pointer
        // is used.
        ASSERT_TRUE(doc->FindPath(c.path));
        const TXMLAttribute* a = doc->CurrentNode->AttributeByName(c.attr);
        if (c.value) {
            ASSERT_TRUE(a);
            EXPECT_EQ(a->Value, c.value);
        } else {
            EXPECT_FALSE(a);
        }
        EXPECT_EQ(doc->CurrentNode->Text, c.elementText);
    }
}

TEST(XmlReader, TextOfAnElementWithChildrenKeepsTheChildIndent) {
    TXMLDocument doc("T");
    doc.SetRoot(std::make_unique<TXMLNode>("A", nullptr, "words"));
    doc.Root()->AddChild("B", "b");
    auto back = Parsed(doc.FileText());
    // The file holds the text line, a line break, then five blanks before <B>. The break is
    // dropped, but the blanks count as text of A.
    EXPECT_EQ(back->Root()->Text, "words     ");
    EXPECT_EQ(back->Root()->ChildAt(0)->Text, "b");
}

TEST(XmlReader, SecondTopLevelElementReplacesTheRoot) {
    auto doc = Parsed("<A/><B><C/></B>");
    ASSERT_TRUE(doc->Root());
    EXPECT_EQ(doc->Root()->Name, "B");
    EXPECT_EQ(doc->Root()->ChildCount(), 1);
}

TEST(XmlReader, EndTagWithNoElementOpenRaises) {
    // Each text has one end tag more than it has open elements; a self-closing tag leaves nothing
    // open.
    for (const char* text : {"</A>", "<A/></A>", "<A></A></B>", "<A><B/></A>\r\n</C>"}) {
        TXMLDocument doc("T");
        EXPECT_THROW(doc.LoadFromString(text), std::runtime_error) << text;
    }
}

TEST(XmlReader, NoRootForTextWithoutElements) {
    for (const char* text : {"", "just words", "\r\n\r\n", "<?xml version=\"1.0\"?>", "<!-- c -->"}) {
        auto doc = Parsed(text);
        EXPECT_FALSE(doc->Root()) << text;
    }
}

TEST(XmlReader, NonNumericIntegerAttributeRaises) {
    auto doc = Parsed("<A n=\"12x\" m=\"99999999999\" k=\"-2147483648\"/>");
    EXPECT_THROW(doc->Root()->ReadIntAttribute("n", 0), std::invalid_argument);
    // The value exceeds the range of int and raises like malformed text; the default does not
    // stand in for a bad value. The smallest int is still accepted.
    EXPECT_THROW(doc->Root()->ReadIntAttribute("m", 0), std::invalid_argument);
    EXPECT_EQ(doc->Root()->ReadIntAttribute("k", 0), -2147483647 - 1);
}

TEST(XmlReader, LongFlatDocumentIsLinear) {
    // A quadratic reader would take minutes on this; it must stay a blink.
    std::string text = "<R>";
    for (int i = 0; i < 200000; ++i) text += "<C V=\"1,2,3\"/>\n";
    text += "</R>";
    auto doc = Parsed(text);
    ASSERT_TRUE(doc->Root());
    EXPECT_EQ(doc->Root()->ChildCount(), 200000);
}

TEST(XmlNode, FindPath) {
    auto doc = Parsed("<FONT><RANGE FROM=\"1\"/><CHARS/></FONT>");
    EXPECT_TRUE(doc->FindPath("\\FONT\\RANGE"));
    ASSERT_TRUE(doc->CurrentNode);
    EXPECT_EQ(doc->CurrentNode->Name, "RANGE");
    // A backslash at either end of the path is optional, but the path must begin with the root's
    // name.
    EXPECT_TRUE(doc->FindPath("FONT\\CHARS\\"));
    EXPECT_EQ(doc->CurrentNode->Name, "CHARS");
    for (const char* bad : {"\\FONT\\NOPE", "\\OTHER\\RANGE", ""}) {
        EXPECT_FALSE(doc->FindPath(bad)) << bad;
        EXPECT_FALSE(doc->CurrentNode) << bad;
    }
}

TEST(XmlNode, SearchesAndRemoval) {
    TXMLNode n("R", nullptr, "");
    n.AddChild("X", "1");
    n.AddChild("Y", "2");
    n.AddChild("X", "3");
    ASSERT_TRUE(n.FindChild("X"));
    EXPECT_EQ(n.FoundIndex, 0);
    ASSERT_TRUE(n.FindNextChild("X"));
    EXPECT_EQ(n.FoundChild->Text, "3");
    // The search resumes after FoundIndex, so it went from 0 to 2; running out resets both the
    // index and the pointer.
    EXPECT_FALSE(n.FindNextChild("X"));
    EXPECT_EQ(n.FoundIndex, -1);
    EXPECT_FALSE(n.FoundChild);
    ASSERT_TRUE(n.FindChildWithText("X", "3"));
    EXPECT_EQ(n.FoundIndex, 2);
    EXPECT_FALSE(n.FindChild("x")); // names compare case-sensitively
    EXPECT_EQ(n.ChildAt(3), nullptr);
    EXPECT_EQ(n.ChildAt(-1), nullptr);
    EXPECT_EQ(n.AttributeAt(0), nullptr);

    n.DeleteChild(n.ChildAt(1));
    EXPECT_EQ(n.ChildCount(), 2);
    // Later children move down one place, so "3" goes from index 2 to 1.
    EXPECT_EQ(n.ChildAt(1)->Text, "3");
    TXMLNode stranger("S", nullptr, "");
    n.DeleteChild(&stranger); // not a child: nothing happens
    EXPECT_EQ(n.ChildCount(), 2);

    n.AddAttribute("A", "1");
    n.AddAttribute("A", "2");
    n.DeleteAttribute("A"); // the one AttributeByName finds: the last
    ASSERT_EQ(n.AttributeCount(), 1);
    EXPECT_EQ(n.AttributeAt(0)->Value, "1");

    auto orphan = std::make_unique<TXMLNode>("O", nullptr, "");
    TXMLNode* o = orphan.get();
    n.AttachChild(std::move(orphan));
    n.AttachChild(nullptr);
    // Ownership passes to n while the node stays at its address, so o remains valid. The null
    // attached above adds nothing to the count.
    EXPECT_EQ(o->Parent, &n);
    EXPECT_EQ(n.ChildCount(), 3);
    auto attr = std::make_unique<TXMLAttribute>("B", nullptr, "v");
    n.AttachAttribute(std::move(attr));
    EXPECT_EQ(n.AttributeByName("B")->Node, &n);
}

TEST(XmlDocument, JoinLinesAsTheLineListDoes) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\r\n", "a\r\n"},
        {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
        {"a\r\n\r\n", "a\r\n\r\n"},
        {"\n\r", "\r\n\r\n"},
    };
    // LF, CR and CR LF each end one line, so "\n\r" makes two. A last line without a break gains
    // one, while empty input has no lines at all.
    for (const auto& [in, out] : cases) EXPECT_EQ(JoinLines(in), out) << in;
}

TEST(XmlDocument, DeepTreeIsReadWrittenAndFreedWithoutRecursion) {
    // Deep enough that recursion over the tree would run out of stack.
    const int depth = 300000;
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<A>";
    auto doc = Parsed(text);
    ASSERT_TRUE(doc->Root());
    const TXMLNode* n = doc->Root();
    int levels = 1;
    while (n->ChildCount()) {
        n = n->ChildAt(0);
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    // Each level adds a backslash and one letter, giving 600000 characters.
    EXPECT_EQ(n->Path().size(), std::size_t(depth) * 2);
    doc->Clear();

    // Writing: a chain of 2000 levels, checked against its expected layout at the ends.
    TXMLNode root("R", nullptr, "");
    TXMLNode* at = &root;
    // Indentation makes the output grow with the square of the depth: 2000 levels already take
    // about 20 MB, so this chain is far shorter than the one read above.
    for (int i = 0; i < 2000; ++i) at = at->AddChild("N");
    at->AddAttribute("v", "1");
    const std::string xml = root.AsXml();
    EXPECT_EQ(xml.rfind("<R>\r\n     <N>\r\n", 0), 0u);
    // The innermost element sits at level 2000 and so follows 10000 blanks.
    EXPECT_NE(xml.find(std::string(2000 * 5, ' ') + "<N v=\"1\"/>\r\n"), std::string::npos);
    EXPECT_EQ(xml.substr(xml.size() - 15), "     </N>\r\n</R>");
}
