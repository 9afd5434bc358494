/*
 * Holds the four declared document file types in file-scope unique_ptrs that initialize() fills,
 * plus a vector of non-owning pointers to them in the order they were built. initialize() does its
 * work once: a later call finds g_types non-empty and returns. The named accessors go through
 * declared(), which throws RuntimeError while a pointer is still null, so every accessor call must
 * come after initialize(). types() has no such check and gives an empty vector before then.
 */
#include "outputs/filetypes.h"

#include "settings/errors.h"

#include <memory>

namespace FileTypeGroup1 {

const char* const BundleIdentifier = "org.zendrik.zendrik";

namespace {
std::unique_ptr<FileType> g_text;
std::unique_ptr<FileType> g_csv;
std::unique_ptr<FileType> g_sqlite;
std::unique_ptr<FileType> g_saveInfo;
// Non-owning pointers into the four unique_ptrs above; the order of the push_back calls in
// initialize() is the order types() returns.
std::vector<const FileType*> g_types;

// Sets the properties in the order display name, extensions, type code,
// creator code, MIME type, imported, conforms-to, UTI.
std::unique_ptr<FileType> makeType(const char* name, const char* extensions, const char* macType,
                                   const char* macCreator, const char* mimeType, bool imported,
                                   const char* conformsTo, const QString& uti)
{
    auto type = std::make_unique<FileType>();
    type->name = QString::fromUtf8(name);
    type->extensions = QString::fromUtf8(extensions);
    type->macType = QString::fromUtf8(macType);
    type->macCreator = QString::fromUtf8(macCreator);
    type->mimeType = QString::fromUtf8(mimeType);
    type->imported = imported;
    type->conformsTo = QString::fromUtf8(conformsTo);
    type->uti = uti;
    return type;
}

const FileType& declared(const std::unique_ptr<FileType>& type)
{
    if (!type)
        throw RuntimeError(0, QStringLiteral("The document file types are not declared yet."));
    return *type;
}
} // namespace

void initialize()
{
    // Returning here keeps the unique_ptrs from being replaced, so references and pointers already
    // handed out stay valid.
    if (!g_types.empty())
        return;
    g_text = makeType("text/plain", ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt",
                      "TEXT", "", "", true, "public.data, public.content", QStringLiteral("public.text"));
    g_types.push_back(g_text.get());
    g_csv = makeType("comma-separated values", ".csv", "TEXT", "", "", true, "public.data, public.content",
                     QStringLiteral("public.text"));
    g_types.push_back(g_csv.get());
    g_sqlite = makeType("SQLite", ".sqlite", "????", "", "", true, "public.data", QStringLiteral("public.database"));
    g_types.push_back(g_sqlite.get());
    // Its UTI is BundleIdentifier followed by "-SaveInfo", and imported false marks it as a type
    // the application owns.
    g_saveInfo = makeType("SaveInfo", "info", "", "", "", false, "public.data",
                          QLatin1String(BundleIdentifier) + QLatin1String("-SaveInfo"));
    g_types.push_back(g_saveInfo.get());
}

const FileType& Text()
{
    return declared(g_text);
}

const FileType& csv()
{
    return declared(g_csv);
}

const FileType& SQLite()
{
    return declared(g_sqlite);
}

const FileType& SaveInfo()
{
    return declared(g_saveInfo);
}

// Not guarded by declared(): before initialize() this is an empty vector rather than an error.
const std::vector<const FileType*>& types()
{
    return g_types;
}

} // namespace FileTypeGroup1
