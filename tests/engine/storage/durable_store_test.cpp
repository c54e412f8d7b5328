/*
 * Saves values through a disk that can fail at a chosen step, then opens the store again to see
 * what the next launch would find. The fixture provides FailingDisk as the Disk and gathers the
 * log, where a store reports trouble. A fresh SaveFile() shows what is on the disk, while one kept
 * in a variable also holds its values in memory.
 */
#include "engine/storage/durable_store.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/save_file.hpp"
#include "engine/storage/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <system_error>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Progress {
    void Describe(StoredFields& fields) {
        fields("Lives", Lives);
        fields("Timestamp", Timestamp);
        fields("Level", Level);
        fields("Skins", Skins);
        fields("Counts", Counts);
    }
    bool operator==(const Progress&) const = default;

    int Lives = 3;
    std::int64_t Timestamp = 0;
    std::string Level = "First";
    std::set<std::string> Skins{"Default"};
    std::map<std::string, int> Counts;
};

/// Fails from a given step on, as a crash does, and leaves half of the text behind when that step is a write.
struct FailingDisk : Disk {
    void MakeFolder(const std::string& path) override {
        Step("folder");
        Disk::MakeFolder(path);
    }
    void Write(const std::string& path, std::string_view text) override {
        // Zero means that this write is the one to fail, so half the text lands before Step
        // throws. Later writes find a negative count and leave nothing.
        if (StepsLeft == 0) {
            Disk::Write(path, text.substr(0, text.size() / 2));
        }
        Step("write");
        Disk::Write(path, text);
    }
    void Sync(const std::string& path) override {
        Step("sync");
        Disk::Sync(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Step("rename");
        Disk::Rename(from, to);
    }
    void Step(const char* name) {
        // With StepsLeft at 2, two steps pass and the third throws. The count goes on falling, so
        // later steps fail too until Mend. Steps lists only those that passed.
        if (StepsLeft-- <= 0) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        }
        Steps.emplace_back(name);
    }
    void Mend() { StepsLeft = std::numeric_limits<int>::max(); }

    int StepsLeft = std::numeric_limits<int>::max();
    std::vector<std::string> Steps;
};

class DurableStoreTest : public testing::Test {
protected:
    DurableStoreTest() {
        Provide<DataFolder>(std::make_shared<DataFolder>(_folder.Path()));
        Provide<Disk>(_disk);
    }

    // The order matters: _path is built from _folder, and _listener writes to _log, so it has to
    // be destroyed first.
    TemporaryFolder _folder;
    const std::string _path = _folder.Path() + "/save.json";
    Globals _globals;
    std::shared_ptr<FailingDisk> _disk = std::make_shared<FailingDisk>();
    std::vector<std::string> _log;
    LogListener _listener{[this](const LogEntry& entry) { _log.push_back(entry.ToString()); }};
};

TEST_F(DurableStoreTest, KeepsEveryKindOfValueForTheNextLaunch) {
    Global<DataFolder>().Path += "/not/there/yet";
    const Progress progress{-2, 1LL << 40, "Cấp 2", {"A", "a"}, {{"died", 7}}};
    SaveFile first;
    EXPECT_TRUE(first.Save("Flag", true) && first.Save("Number", -5) && first.Save("Text", "words"));
    EXPECT_TRUE(first.Save("Progress", progress) && first.Save("Gone", 1) && first.Delete("Gone"));
    Preferences preferences;
    // The same key as in the save file, with another value, shows that the two stores do not mix.
    preferences.SetInt("Number", 1);
    EXPECT_TRUE(preferences.Save());

    const SaveFile second;
    EXPECT_TRUE(second.Load("Flag", false));
    EXPECT_EQ(second.Load("Number", 0), -5);
    EXPECT_EQ(second.Load("Text", ""), "words");
    EXPECT_EQ(second.Load("Progress", Progress()), progress);
    EXPECT_EQ(second.Load("Gone", 9), 9);
    EXPECT_EQ(Preferences().GetInt("Number"), 1);
    EXPECT_THAT(_log, ElementsAre());
}

TEST_F(DurableStoreTest, GivesTheDefaultForAValueOfAnotherKindOrOutOfRange) {
    // 2147483648 is one more than an int holds, and 18446744073709551615 is beyond a signed 64-bit
    // integer. One bad element spoils all of Skins or Counts, but a bad field leaves its
    // neighbours alone, so Level still loads.
    _disk->Write(_path, R"({"Flag": 1, "Text": null, "Wide": 2147483648, "Half": 1.5, "Record": [],
        "Progress": {"Level": "Ninth", "Lives": 1e30, "Timestamp": 18446744073709551615, "Skins": ["A", 1],
                     "Counts": {"died": "often"}}})");
    const SaveFile file;

    EXPECT_FALSE(file.Load("Flag", false));
    EXPECT_EQ(file.Load("Text", "default"), "default");
    EXPECT_EQ(file.Load("Wide", 4), 4);
    EXPECT_EQ(file.Load("Half", 4), 4);
    EXPECT_EQ(file.Load("Record", Progress()), Progress());
    EXPECT_EQ(file.Load("Progress", Progress()), Progress{.Level = "Ninth"});
}

TEST_F(DurableStoreTest, HoldsTheOldStateOrTheNewWhicheverStepFails) {
    // The first rename puts the new file in place and the sync after it makes that durable; the
    // last write and rename renew the backup. So with 4 steps done a reload gives 2 though Save
    // returns false, and with 5 Save returns true and only a warning is logged.
    const std::vector<std::string> steps{"folder", "write", "sync", "rename", "sync", "write", "rename"};
    constexpr int StepsToReplace = 4;
    constexpr int StepsToLast = 5;
    SaveFile().Save("Value", 0);
    ASSERT_EQ(_disk->Steps, steps);

    for (int done = 0; done < std::ssize(steps); ++done) {
        SCOPED_TRACE(done);
        SaveFile file;
        file.Save("Value", 1);
        _log.clear();

        _disk->StepsLeft = done;
        EXPECT_EQ(file.Save("Value", 2), done >= StepsToLast);
        _disk->Mend();

        EXPECT_EQ(SaveFile().Load("Value", 0), done >= StepsToReplace ? 2 : 1);
        EXPECT_THAT(_log, ElementsAre(StartsWith(done >= StepsToLast ? "warning: " : "error: ")));
        EXPECT_EQ(file.Load("Value", 0), 2);
        EXPECT_TRUE(file.Flush());
        EXPECT_EQ(SaveFile().Load("Value", 0), 2);
    }
}

TEST_F(DurableStoreTest, SetsEachUnreadableFileAsideAndUsesTheLastGoodCopy) {
    // Among these are text cut short, a top level that is no object, a number beyond a double's
    // range and brackets nested 100,000 deep. The byte string is given its length because it
    // starts with a zero, which would otherwise end it.
    const std::vector<std::string> damaged{
        "",
        R"({"Value": )",
        "[1]",
        std::string("\0\xff\xfe", 3),
        R"({"Value": 1e999})",
        R"({"Value": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    SaveFile().Save("Value", 7);

    for (std::size_t i = 0; i < damaged.size(); ++i) {
        _log.clear();
        _disk->Write(_path, damaged[i]);
        // The number goes up with each damaged file, so earlier ones keep their names and
        // contents.
        const std::string aside = fmt::format("{}.damaged-{}", _path, i + 1);

        EXPECT_EQ(SaveFile().Load("Value", 0), 7);
        // The damaged file has already been moved, so this second load logs nothing more.
        EXPECT_EQ(SaveFile().Load("Value", 0), 7);
        EXPECT_THAT(_log, ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(_disk->Read(aside), damaged[i]);
    }
}

TEST_F(DurableStoreTest, SetsAnUnreadableCopyAsideWhateverBecameOfTheFile) {
    int number = 0;
    for (const std::string_view file : {"missing", "damaged", "{}"}) {
        SCOPED_TRACE(file);
        if (file != "missing") {
            _disk->Write(_path, file);
        }
        // Lacks its closing brace, so it cannot be read. It has to be moved aside under the next
        // number whether the file itself is missing, damaged or readable.
        _disk->Write(_path + ".backup", R"({"Value": 7)");
        SaveFile store;
        EXPECT_TRUE(store.Save("Value", 1) && store.Save("Value", 2));

        EXPECT_EQ(_disk->Read(fmt::format("{}.backup.damaged-{}", _path, ++number)), R"({"Value": 7)");
        EXPECT_EQ(_disk->Read(_path + ".backup"), _disk->Read(_path));
    }
}

TEST_F(DurableStoreTest, NeverWritesOverADamagedFileThatCouldNotBeSetAside) {
    _disk->Write(_path, "damaged");
    // No step can pass, so the damaged file cannot be moved; Save has to refuse and hold the value
    // in memory for the later Flush.
    _disk->StepsLeft = 0;
    SaveFile file;
    EXPECT_FALSE(file.Save("Value", 1));

    _disk->Mend();
    EXPECT_TRUE(file.Flush());
    EXPECT_EQ(_disk->Read(_path + ".damaged-1"), "damaged");
    EXPECT_EQ(SaveFile().Load("Value", 0), 1);
}

TEST_F(DurableStoreTest, GoesOnInMemoryWhenTheDiskIsFullOrTheFolderCannotBeMade) {
    // The store writes to the .new name first, and a write to /dev/full fails for lack of space.
    std::filesystem::create_symlink("/dev/full", _path + ".new");
    EXPECT_FALSE(SaveFile().Save("Value", 1));

    // /dev/null is not a folder, so none can be made below it.
    Global<DataFolder>().Path = "/dev/null/quillane";
    SaveFile file;
    EXPECT_FALSE(file.Save("Value", 2));
    EXPECT_EQ(file.Load("Value", 0), 2);
    EXPECT_THAT(_log, ElementsAre(HasSubstr("No space left"), StartsWith("error: Could not write /dev/null/")));
}

} // namespace
} // namespace Engine
