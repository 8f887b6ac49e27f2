/*
 * Loads real shared objects into an application and checks which of them stay loaded, what they
 * supply and when they are freed. A test installs modules in the support directory, triggers
 * loading through GetAppCore(), and then reads the trace and asks the dynamic loader what is still
 * in the process. Modules have to be in place before the first GetAppCore(), because that call
 * creates the application and collects the renderers; filters are collected at the first lookup of
 * a filter.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/host.h"
#include "support/trace_capture.h"
#include "tavro/app/plugin.h"
#include "tavro/folix/environment.h"

namespace tavro::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Traced when the application gives up deleting its filter objects because modules have been freed
// before. The "deleted ..." line of the filter is then absent.
constexpr char kCanceledDestruction[] =
    "CTavroApplication::UnloadFilters() - Canceled filters destruction as some filter modules are already unloaded.";

class Modules : public testing::Test {
protected:
    /// Copies one of the modules of modules/module.cpp into the support directory.
    fs::path install(std::string const& behaviour, std::string const& name = {}) const {
        // A name of its own lets a test install the same behaviour twice or without the .flt
        // ending. Copying onto an existing file throws, so each name can be used once.
        fs::path const path = application.supportDirectory() / (name.empty() ? behaviour + ".flt" : name);
        fs::copy_file(fs::path(TAVRO_TEST_MODULES) / (behaviour + ".flt"), path);
        return path;
    }

    static bool isLoaded(fs::path const& module) {
        // RTLD_NOLOAD returns a handle only for a module that is already loaded, but it also adds
        // a reference. Without the dlclose() the check itself would keep the module in the
        // process.
        void* const handle = dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle) dlclose(handle);
        return handle != nullptr;
    }

    // Declared before the application, so it is listening before that is set up and still there
    // when it is torn down.
    TraceCapture trace;
    FreshApplication application;
};

TEST_F(Modules, TheApplicationTracesItsLifeInOrder) {
    fs::path const module = install("Renderer");
    ScopedVariable const encryption("TavroEncryptTempFiles", "YES");
    TraceCapture const life;  // From here on only.
    CTavroApplication* const made = GetAppCore();
    // The trace shows the low 32 bits of the pointer, hence the cast.
    std::string const address = pal::Format("%x", static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(made)));
    delete made;
    // The setting lives in the environment and outlasts the application, so it is switched off for
    // the tests that follow.
    GetApplicationEnvironment().SetEncryptTempFiles(false);

    // The whole life in exact order, with nothing in between: the module is loaded before the
    // application's own constructor reports, the application is registered before it asks for
    // renderers, and the registration is cleared last but one. The final line varies, so only its
    // start is compared.
    EXPECT_THAT(
        life.lines(),
        ElementsAre("CTavroCore::GetTavroApplication() is creating CTavroApplication",
                    "CTavroApplicationBase::CTavroApplicationBase()", "apiSet::apiSet()",
                    "CTavroDllinterface::Load() is loading " + module.string(),
                    "CTavroDllinterface::Load() has loaded " + module.string(),
                    "CTavroApplication::CTavroApplication()", "CTavroCore::SetTavroApplication(). App = " + address,
                    "CTavroApplication::LoadRenders()", "CTavroApplication::LoadRenders(). Render Table size is 1",
                    "Temp files encryption engaged (MIP)",
                    "CTavroCore::GetTavroApplication() has created CTavroApplication", "< ~CTavroApplication() >",
                    "CTavroApplication::UnloadFilters()", "CTavroCore::SetTavroApplication(). App = 0",
                    StartsWith("</~CTavroApplication() ")));
}

TEST_F(Modules, AnEmptyFolderSuppliesNothing) {
    // The module itself is sound, but without the .flt ending it is not considered.
    install("Filter", "Filter.so");
    EXPECT_EQ(GetAppCore()->GetTavroFilter(u"filter"), nullptr);
    EXPECT_EQ(GetAppCore()->GetTavroRender(u"Empty render"), nullptr);
    EXPECT_THAT(trace.lines(), Contains("There are no loaded filters"));
}

TEST_F(Modules, OnlyThoseThatSupplySomethingOutliveTheFirstLookup) {
    fs::path const kept[] = {install("Filter"), install("Renderer")};
    fs::path const freed[] = {install("Empty"), install("Neither"), install("Throwing")};
    fs::path const text = application.supportDirectory() / "Broken.flt";
    writeFile(text, "no shared object");
    // A named pipe with a module's name: opening one to read would block until somebody writes to
    // it.
    ASSERT_EQ(mkfifo((application.supportDirectory() / "Pipe.flt").c_str(), S_IRWXU), 0);

    ASSERT_NE(GetAppCore()->GetTavroRender(u"Empty render"), nullptr);
    // Collecting the renderers frees nothing yet, since a module without a renderer may still
    // supply a filter. The first filter lookup settles that.
    for (auto const& module : freed) EXPECT_TRUE(isLoaded(module)) << module;

    CTavroDocFilter* const filter = GetAppCore()->GetTavroFilter(u"filter");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(pal::viewOf(filter->GetInfo()), u"filter");
    for (auto const& module : kept) EXPECT_TRUE(isLoaded(module)) << module;
    for (auto const& module : freed) EXPECT_FALSE(isLoaded(module)) << module;

    delete GetAppCore();
    for (auto const& module : kept) EXPECT_FALSE(isLoaded(module)) << module;
    // The numbers follow the order of the names among the modules that could be loaded: Empty is
    // 0, Filter 1, Neither 2, Renderer 3 and Throwing 4. Broken gets no number. All but Filter
    // give no filter, which makes the 4.
    EXPECT_THAT(trace.lines(), IsSupersetOf<std::string>({
                                   "CTavroDllinterface::Load() has NOT loaded " + text.string(),
                                   "CTavroDllinterface::Load() has loaded " + kept[0].string(),
                                   "CTavroApplication::LoadRenders(). 1 renderer has NOT been loaded",
                                   "CTavroApplication::LoadRenders(). Render Table size is 1",
                                   "CTavroApplication::GetTavroRender() has gotten a renderer, Empty render",
                                   "CTavroApplication::LoadFilters(). TavroDocFilterPtr is nullptr of 0 filter",
                                   "CTavroApplication::LoadFilters(). ProcGetFilter is nullptr of 2 filter",
                                   "CTavroApplication::LoadFilters(). 4 filter has NOT been loaded",
                                   "CTavroApplication::LoadFilters(). Filter Table size is 1",
                                   "Modules dump:",
                                   "CTavroApplication::GetTavroFilter() has loaded a filter, filter",
                                   kCanceledDestruction,
                               }));
    EXPECT_THAT(trace.text(), HasSubstr("libTavroCore.so"));
    // Modules were freed at the lookup, so the application skips the deletion of its filters, even
    // of those whose module is still loaded.
    EXPECT_THAT(trace.lines(), Not(Contains("deleted filter")));
}

TEST_F(Modules, AreAskedOnceForEachUnknownIdAndNeverForNull) {
    install("Filter");
    for (char16_t const* const id : {static_cast<char16_t const*>(nullptr), u"one", u"one", u"two"}) {
        EXPECT_EQ(GetAppCore()->GetTavroFilter(id), nullptr);
        EXPECT_EQ(GetAppCore()->GetTavroRender(id), nullptr);
    }
    EXPECT_NE(GetAppCore()->GetTavroFilter(u"filter"), nullptr);
    // Once for "one" and once for "two". Null is turned away before any loading, the second "one"
    // is remembered as unknown, and "filter" is already in the table by then.
    EXPECT_THAT(trace.lines(), Contains("CTavroApplication::LoadFilters()").Times(2));
    // The renderers are collected when the application is created, and an unknown ID does not
    // repeat that.
    EXPECT_THAT(trace.lines(), Contains("CTavroApplication::LoadRenders()").Times(1));
    EXPECT_THAT(trace.lines(),
                IsSupersetOf({"CTavroApplication::GetTavroFilter() has NOT loaded a filter, filterID = nullptr",
                              "CTavroApplication::GetTavroRender() has NOT gotten a renderer, renderID = nullptr"}));
}

TEST_F(Modules, OneWhoseObjectsHaveNoIdHasFailed) {
    // Its filter and renderer exist but return null as their ID, so neither could be looked up.
    // The module is treated like one that supplies nothing and is freed.
    fs::path const nameless = install("Nameless");
    install("Filter");
    EXPECT_NE(GetAppCore()->GetTavroFilter(u"filter"), nullptr);
    EXPECT_FALSE(isLoaded(nameless));
    EXPECT_THAT(trace.lines(), IsSupersetOf<std::string>({
                                   "CTavroApplication::LoadRenders(). 0 renderer has NOT been loaded",
                                   "CTavroApplication::LoadRenders(). Render Table size is 0",
                                   "CTavroApplication::LoadFilters(). 1 filter has NOT been loaded",
                                   "CTavroApplication::LoadFilters(). Filter Table size is 1",
                               }));
}

TEST_F(Modules, OfTwoWithOneIdTheLaterNameWinsAndIsDeleted) {
    // Installed before a.flt, so that the order of the names and not that of the copying decides.
    fs::path const later = install("Filter", "b.flt");
    install("Filter", "a.flt");
    Dl_info home;
    // The filter object lies in static storage of its module, so its address tells from which file
    // it came.
    ASSERT_TRUE(dladdr(GetAppCore()->GetTavroFilter(u"filter"), &home));
    EXPECT_EQ(home.dli_fname, later);
    delete GetAppCore();
    // Both copies would trace this same line, so a single one means that just one of the two
    // filters was deleted.
    EXPECT_THAT(trace.lines(), Contains("deleted filter").Times(1));
}

TEST_F(Modules, OneThatTheHostLoadedStaysTheHosts) {
    fs::path const module = install("Filter");
    void* const handle = dlopen(module.c_str(), RTLD_NOW);
    EXPECT_NE(GetAppCore()->GetTavroFilter(u"filter"), nullptr);
    EXPECT_THAT(trace.lines(), Contains("CTavroDllinterface::Load(). " + module.string() + " already loaded"));
    // The application may give back only the reference it took itself. The module stays until the
    // host closes its own handle below.
    delete GetAppCore();
    ASSERT_TRUE(isLoaded(module));
    dlclose(handle);
    EXPECT_FALSE(isLoaded(module));
}

TEST_F(Modules, FindWhatTheyNeedBesideThem) {
    fs::path const module = install("Dependent");
    EXPECT_EQ(GetAppCore()->GetTavroFilter(u"neighbour"), nullptr);
    EXPECT_THAT(trace.lines(), Contains("CTavroDllinterface::Load() has NOT loaded " + module.string()));
    // The next GetAppCore() makes a new application, which goes through the folder afresh and now
    // finds the library beside the module.
    delete GetAppCore();

    fs::copy_file(fs::path(TAVRO_TEST_MODULES) / "libtavro_neighbour.so",
                  application.supportDirectory() / "libtavro_neighbour.so");
    CTavroDocFilter* const filter = GetAppCore()->GetTavroFilter(u"neighbour");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(pal::viewOf(filter->GetInfo()), u"neighbour");
}

TEST_F(Modules, NeedNoSecondCopyOfWhatTheProcessHas) {
    ScopedVariable const loads("TAVRO_NEIGHBOURS_LOADED", "0");
    void* const hosts = dlopen(TAVRO_TEST_MODULES "/libtavro_neighbour.so", RTLD_NOW);
    ASSERT_NE(hosts, nullptr);
    fs::copy_file(fs::path(TAVRO_TEST_MODULES) / "libtavro_neighbour.so",
                  application.supportDirectory() / "libtavro_neighbour.so");
    install("Dependent");

    EXPECT_NE(GetAppCore()->GetTavroFilter(u"neighbour"), nullptr);
    // The library counts each copy that is loaded. The host's copy made it 1, and the module has
    // to be bound to that one although another lies beside it.
    EXPECT_STREQ(std::getenv("TAVRO_NEIGHBOURS_LOADED"), "1");
    delete GetAppCore();
    dlclose(hosts);
}

TEST_F(Modules, TerminateFreesThemAndLeavesNoPointerIntoThem) {
    fs::path const modules[] = {install("Filter"), install("Renderer")};
    ASSERT_NE(GetAppCore()->GetTavroFilter(u"filter"), nullptr);
    EXPECT_EQ(GetAppCore()->Terminate(), 1);
    for (auto const& module : modules) EXPECT_FALSE(isLoaded(module)) << module;
    // Lookups after Terminate() must return null and not a pointer into a module that is gone. The
    // same application does not load the modules again.
    EXPECT_EQ(GetAppCore()->GetTavroFilter(u"filter"), nullptr);
    EXPECT_EQ(GetAppCore()->GetTavroRender(u"Empty render"), nullptr);
    delete GetAppCore();
    EXPECT_THAT(trace.lines(), Contains(kCanceledDestruction));
    EXPECT_NE(GetAppCore()->GetTavroFilter(u"filter"), nullptr) << "a new application loads them again";
}

TEST_F(Modules, AreFreedOnlyOnceTheApplicationsPropertiesAreGone) {
    fs::path const module = install("PropertySetter");
    ASSERT_NE(GetAppCore(), nullptr);
    // The property's class, and so its destructor, is code of the module. Had the module been
    // freed first, deleting the property would call into unmapped memory.
    EXPECT_THAT(trace.lines(), Not(Contains("deleted the property")));
    delete GetAppCore();
    EXPECT_THAT(trace.lines(), Contains("deleted the property"));
    EXPECT_FALSE(isLoaded(module));
}

TEST_F(Modules, OneThatLeftAPropertyOfItsOwnClassStaysUntilTheApplicationLetsItGo) {
    fs::path const module = install("PropertySetter");
    CTavroAppPropertyID const id{1};
    // A filter lookup normally frees modules that supply nothing, and this one has neither filter
    // nor renderer. The property it left behind has to hold it.
    EXPECT_EQ(GetAppCore()->GetTavroFilter(u"filter"), nullptr);
    EXPECT_TRUE(isLoaded(module)) << "its item would outlive its code";
    // Stops the test here if the module is gone, as the calls below would run the item's code.
    ASSERT_TRUE(isLoaded(module));
    EXPECT_FALSE(GetAppCore()->GetProperty(id).IsEmpty());
    // Copies made along the way may already have been deleted and traced, so only the rise by one
    // is checked.
    std::size_t const deletedBefore = std::ranges::count(trace.lines(), "deleted the property");
    EXPECT_EQ(GetAppCore()->Terminate(), 1);
    EXPECT_EQ(std::ranges::count(trace.lines(), "deleted the property"), deletedBefore + 1);
    EXPECT_TRUE(GetAppCore()->GetProperty(id).IsEmpty());
    EXPECT_FALSE(isLoaded(module));
    delete GetAppCore();
}

TEST_F(Modules, MayCallTheApplicationWhileItLoadsThem) {
    install("Curious");
    // The module hands out its filter only if GetAppCore() was null while it was being loaded,
    // gave the application during GetRender(), and allowed a lookup of an unknown filter from
    // within GetFilter(). This one check covers all three.
    EXPECT_NE(GetAppCore()->GetTavroFilter(u"curious"), nullptr);
    // The call made during loading must not start a second application.
    EXPECT_THAT(trace.lines(), Contains("CTavroApplication::CTavroApplication()").Times(1));
}

TEST_F(Modules, OneThatAsksForAFilterToMakeItsRendererIsNotFreedMeanwhile) {
    install("Filter");
    install("RendererOfFilter");
    // Its GetRender() looks up a filter, and that lookup frees modules that have supplied nothing.
    // At that moment this module has not yet returned its renderer, so it would be unloaded while
    // its own function is still running.
    EXPECT_NE(GetAppCore()->GetTavroRender(u"Empty render"), nullptr);
}

}  // namespace
}  // namespace tavro::test
