// The random undo test knows each class of document object through a subject: how to make one, how to change it, and
// how to write down all that can be read from it. Each area registers its own in a file of this folder.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "support/document_test.h"
#include "tavro/tpal/format.h"

namespace tavro::test {

/// What a subject may use while it makes or changes an object.
class Editor {
public:
    Editor(CTavroDocBase& document, unsigned seed) : document(&document), random_(seed) {}

    int below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }
    bool coin() { return below(2) == 0; }
    std::u16string word() { return std::u16string(1 + below(12), static_cast<char16_t>(u'a' + below(26))); }
    /// Some object of the document that has that kind; null when there is none.
    TavroRef any(Kind kind);

    CTavroDocBase* const document;

private:
    std::mt19937 random_;
};

/// The readable state of one object. Its id, kind, owner and children are written for every subject.
class Description {
public:
    template <class... Values>
    void operator()(Values const&... values) {
        ((text += pal::Format("%s|", printable(values))), ...);
    }

    std::string text;

private:
    static auto const& printable(auto const& value) { return value; }
    static std::uintptr_t printable(TavroRef reference) { return reinterpret_cast<std::uintptr_t>(reference); }
};

struct UndoSubject {
    std::type_index type;
    std::function<CTavroDocObject*(Editor&)> create;
    std::function<void(CTavroDocObject&, Editor&)> edit;
    std::function<void(CTavroDocObject&, Description&)> describe;
};

std::vector<UndoSubject>& undoSubjects();

/// Registers the subject for objects of exactly the class `T`. `create` answers what a factory does, and may answer
/// null for a class that only comes into being with another.
template <class T>
struct RegisterUndoSubject {
    RegisterUndoSubject(std::function<CTavroDocObject*(Editor&)> create, std::function<void(T&, Editor&)> edit,
                        std::function<void(T const&, Description&)> describe) {
        undoSubjects().push_back(
            {typeid(T), std::move(create),
             [edit](CTavroDocObject& object, Editor& editor) { edit(dynamic_cast<T&>(object), editor); },
             [describe](CTavroDocObject& object, Description& out) { describe(dynamic_cast<T&>(object), out); }});
    }
};

/// For the subjects of derived classes.
void editContainer(CTavroContainer& container, Editor& editor);
void describeContainer(CTavroContainer const& container, Description& out);
void editSection(CTavroSection& section, Editor& editor);
void describeSection(CTavroSection const& section, Description& out);
void editShape(CTavroShape& shape, Editor& editor);
void describeShape(CTavroShape const& shape, Description& out);
void describeProperties(CTavroTextStyleSet const& properties, Description& out);
void describeProperties(CTavroParStyleSet const& properties, Description& out);

}  // namespace tavro::test
