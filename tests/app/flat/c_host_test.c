/*
 * Walks a document from its root content using nothing but the flat functions, and so shows that
 * plain C can use them. An object becomes its type number with its contents in brackets. The visit
 * function chooses by type how to go down, and the helpers call back into it, so the recursion is
 * as deep as the document. One Walk carries the output buffer and the failure count through the
 * whole run.
 */
#include "c_host.h"

#include <stdio.h>
#include <string.h>

enum { kParagraph = 8, kTextBox = 16, kTable = 17, kBold = 700 };

typedef struct {
    CTavroDocBase* document;
    char* outline;
    size_t capacity;
    int failures;
} Walk;

/* A failure adds one and the walk goes on, so the result is a count and not the first error. */
static void check(Walk* walk, uint32_t status) { walk->failures += status != TavroFlatSuccess; }

/* Appends at the terminator, so the buffer must already hold a terminated string. Output that
   doesn't fit is cut off by snprintf. */
static void print(Walk* walk, char const* format, int number) {
    size_t const used = strlen(walk->outline);
    snprintf(walk->outline + used, walk->capacity - used, format, number);
}

static uint32_t integer(Walk* walk, TavroRef object, char16_t const* name, int index) {
    uint32_t value;
    check(walk, TavroObjectGetIntegralMember(object, name, index, &value));
    return value;
}

static void visit(Walk* walk, TavroRef object);

static void visitItems(Walk* walk, TavroRef paragraph) {
    uint32_t size;
    check(walk, TavroParagraphSize(paragraph, &size));
    for (int item = 0; item < (int)size; ++item) {
        uint32_t length;
        uint32_t tag;
        char16_t const* text;
        check(walk, TavroObjectGetStringMember(paragraph, u"Text", item, &length, &tag, &text));
        for (uint32_t unit = 0; unit < length; ++unit) print(walk, "%c", text[unit]);

        double points;
        check(walk, TavroObjectGetDoubleMember(paragraph, u"FontSize", item, &points));
        /* Bold text is followed by its size in whole points, so bold at 14 points gives "bold*14". */
        if (integer(walk, paragraph, u"FontWeight", item) == kBold) print(walk, "*%d", (int)points);

        TavroRef shape;
        check(walk, TavroObjectGetReferenceMember(walk->document, paragraph, u"InlineShape", item, &shape));
        if (shape) {
            uint32_t kind;
            check(walk, TavroObjectGetType(shape, &kind));
            print(walk, "<%d>", (int)kind);
        }
    }
}

static void visitCells(Walk* walk, TavroRef table) {
    for (uint32_t row = 0; row < integer(walk, table, u"RowCount", 0); ++row) {
        /* The row goes in as the index because rows may differ in their number of cells. */
        for (uint32_t column = 0; column < integer(walk, table, u"ColumnCount", (int)row); ++column) {
            TavroRef cell;
            check(walk, TavroTableGetCellMember(table, row, column, &cell));
            visit(walk, cell);
        }
        print(walk, "%c", '/');
    }
}

static void visitChildren(Walk* walk, TavroRef parent) {
    uint32_t size;
    check(walk, TavroCollectionGetSize(parent, &size));
    for (int index = 0; index < (int)size; ++index) {
        TavroRef child;
        check(walk, TavroCollectionGetItem(parent, index, &child));
        visit(walk, child);
    }
}

static void visit(Walk* walk, TavroRef object) {
    uint32_t kind;
    check(walk, TavroObjectGetType(object, &kind));
    print(walk, "%d(", (int)kind);
    if (kind == kParagraph) {
        visitItems(walk, object);
    } else if (kind == kTable) {
        visitCells(walk, object);
    } else if (kind == kTextBox) {
        TavroRef content;
        check(walk, TavroTextBoxCollection(object, &content));
        visit(walk, content);
    } else {
        visitChildren(walk, object);
    }
    print(walk, "%c", ')');
}

int outlineInC(CTavroDocBase* document, char* outline, size_t capacity) {
    Walk walk = {document, outline, capacity, 0};
    /* Must come before the first print, which looks for the terminator. */
    outline[0] = '\0';
    TavroRef topic;
    check(&walk, TavroModelGetCollection(document, TavroFlatRootContent, &topic));
    visit(&walk, topic);
    return walk.failures;
}
