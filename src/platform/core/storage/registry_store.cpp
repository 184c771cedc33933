/*
 * Keeps the registry in an SQLite file with one table for keys and one for values, tied together
 * by the lower-case path. The constructor locks the folder, opens the file, has a new one filled
 * from the factory text, and starts over once when the file is damaged. Later calls turn a key
 * into its folded path and run statements on the one connection. The writing methods open no
 * transaction themselves, so callers group their changes with Transact, as Fill does.
 */
#include "platform/core/storage/registry_store.h"

#include <fcntl.h>

#include "platform/core/debug_output.h"
#include "platform/core/phone_folder.h"
#include "platform/core/storage/host_file.h"
#include "platform/core/storage/registry_text.h"
#include "platform/core/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "registry.db";

// Paths and value names are stored in lower case; a key's own name keeps its case.
constexpr char kSchema[] = R"(
    CREATE TABLE keys (path TEXT PRIMARY KEY, parent TEXT NOT NULL, name TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE vals (revision INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL, name TEXT NOT NULL,
                       type INTEGER NOT NULL, data BLOB, UNIQUE (path, name));
    PRAGMA user_version = 1;
)";

// Writing and looking up both fold names here, so "Software" and "SOFTWARE" reach the same row.
std::string Folded(std::u16string_view name) {
    return ToUtf8(ToLower(name));
}

/// Gives the name under which the file is kept.
fs::path SetDamagedFileAside() {
    const std::string file = PhoneFolder() / kFileName;
    std::string kept = file + ".damaged";
    // Earlier damaged files are kept: the first free name is taken from registry.db.damaged,
    // registry.db.damaged-2, registry.db.damaged-3 and so on.
    for (int number = 2; fs::exists(kept); ++number) {
        kept = file + ".damaged-" + std::to_string(number);
    }
    std::error_code mayBeMissing;
    // SQLite finds a log by the database's name plus "-wal". The log moves along because it may
    // hold changes that the main file lacks, and because it must not be taken for the new file's
    // log.
    fs::rename(file + "-wal", kept + "-wal", mayBeMissing);
    fs::remove(file + "-shm", mayBeMissing);
    // Unlike the two steps above, this one throws when it fails, so the constructor does not go on
    // to open the damaged file again.
    fs::rename(file, kept);
    return kept;
}

}  // namespace

RegistryStore::RegistryStore() : m_folder(open(PhoneFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Held until the constructor ends, so that checking, filling and setting aside happen under
    // one lock.
    const HostFileLock lock(m_folder, HostFileLock::Mode::Exclusive);
    try {
        Open();
    } catch (const DatabaseError& error) {
        // Other errors say nothing about the contents, so they go to the caller and the file stays
        // in place.
        if (!error.IsDamage()) {
            throw;
        }
        // The connection has to be closed before its files are renamed.
        m_database.reset();
        TellUser("the phone's registry is damaged; it is kept as " + SetDamagedFileAside().string() +
                 ", and the phone starts from factory settings");
        Open();
    }
}

void RegistryStore::Open() {
    // With descriptor 5 the path is /proc/self/fd/5/registry.db. The descriptor must stay open as
    // long as the database, which the order of the members ensures: m_database is destroyed first.
    Database& database = m_database.emplace("/proc/self/fd/" + std::to_string(m_folder.Get()) + "/" + kFileName);
    // SQLite reports 0 for a new file. The schema sets 1 inside Fill's transaction, so a fill that
    // was cut short still shows 0 and is done again.
    if (database.Query("PRAGMA user_version").Number(0) == 0) {
        Fill();
    }
    // A short log keeps the next start, which reads all of it, quick.
    database.Execute("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 200");
    // SQLite answers with the single row "ok" when it finds nothing wrong; the 1 makes it stop at
    // the first problem.
    if (database.Query("PRAGMA quick_check(1)").Text(0) != "ok") {
        throw DatabaseError("the check failed", true);
    }
    // Fails when the file is sound but lacks one of the tables. The result does not matter, so
    // empty tables pass.
    database.Query("SELECT 1 FROM keys, vals LIMIT 1");
}

void RegistryStore::Fill() {
    // Nothing is lost if this does not reach the disk, so it does not wait for that.
    m_database->Execute("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL");
    // Tables, version and factory values arrive together or not at all.
    Transact([this] {
        m_database->Execute(kSchema);
        // The roots are made here so that they exist even if the factory text does not mention
        // them.
        CreateKey(HKEY_LOCAL_MACHINE);
        CreateKey(HKEY_CURRENT_USER);
        for (const RegistrySection& section : ReadRegistryText(ShareFolder() / "factory/registry.txt")) {
            CreateKey(section.key);
            for (const auto& [name, value] : section.values) {
                SetValue(section.key, name, value);
            }
        }
    });
    // Moves the log's contents into the main file and cuts the log to nothing. Open sets the
    // lasting synchronous mode only after this.
    m_database->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

bool RegistryStore::HasKey(const RegKey& key) {
    return static_cast<bool>(m_database->Query("SELECT 1 FROM keys WHERE path = ?", {Folded(key.Path())}));
}

bool RegistryStore::CreateKey(const RegKey& key) {
    // Keys are made from the root down and deleted with all below them, so a key that exists has
    // its parents too.
    if (HasKey(key)) {
        return false;
    }
    std::string parent;
    for (const std::u16string_view name : Split(key.Path(), u"\\")) {
        // For the path "A\B" this adds "a" with an empty parent, then "a\b" with parent "a" and
        // name "B". Keys already there are ignored and keep the spelling of their name.
        std::string path = parent.empty() ? Folded(name) : parent + '\\' + Folded(name);
        m_database->Query("INSERT OR IGNORE INTO keys VALUES (?, ?, ?)", {path, parent, ToUtf8(name)});
        parent = std::move(path);
    }
    return true;
}

void RegistryStore::DeleteKey(const RegKey& key) {
    const std::string path = Folded(key.Path());
    // The added backslashes make "a\b" match itself and "a\b\c" but not "a\bc". Unlike LIKE, instr
    // gives % and _ in a name no special meaning.
    m_database->Query(R"(DELETE FROM vals WHERE instr(path || '\', ? || '\') = 1)", {path});
    m_database->Query(R"(DELETE FROM keys WHERE instr(path || '\', ? || '\') = 1)", {path});
}

DWORD RegistryStore::CountSubKeys(const RegKey& key) {
    return m_database->Query("SELECT count(*) FROM keys WHERE parent = ?", {Folded(key.Path())}).Number(0);
}

std::optional<std::u16string> RegistryStore::SubKeyName(const RegKey& key, DWORD index) {
    // The index starts at 0 and follows the folded paths, so making or deleting a sibling can
    // shift it. Past the last key there is no row.
    const auto row = m_database->Query("SELECT name FROM keys WHERE parent = ? ORDER BY path LIMIT 1 OFFSET ?",
                                       {Folded(key.Path()), std::int64_t{index}});
    return row ? std::optional(ToUtf16(row.Text(0))) : std::nullopt;
}

std::optional<RegistryStore::StoredValue> RegistryStore::FindValue(const RegKey& key, std::u16string_view name) {
    const auto row = m_database->Query("SELECT type, data, revision FROM vals WHERE path = ? AND name = ?",
                                       {Folded(key.Path()), Folded(name)});
    if (!row) {
        return std::nullopt;
    }
    const std::span<const BYTE> data = row.Bytes(1);
    return StoredValue{{static_cast<DWORD>(row.Number(0)), {data.begin(), data.end()}}, row.Number(2)};
}

void RegistryStore::SetValue(const RegKey& key, std::u16string_view name, const RegValue& value) {
    // REPLACE removes the old row and inserts a new one, and AUTOINCREMENT does not reuse numbers,
    // so even writing equal data changes the revision. The key's own row is not checked for; Fill
    // creates the key first.
    m_database->Query("INSERT OR REPLACE INTO vals (path, name, type, data) VALUES (?, ?, ?, ?)",
                      {Folded(key.Path()), Folded(name), std::int64_t{value.type}, std::span(value.data)});
}

void RegistryStore::DeleteValue(const RegKey& key, std::u16string_view name) {
    m_database->Query("DELETE FROM vals WHERE path = ? AND name = ?", {Folded(key.Path()), Folded(name)});
}

}  // namespace platform
