#include "KUN_COL.h"

#include "KUN_FIC.h"
#include "KUN_STR.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <algorithm>

namespace kun {

void VaciarColeccion(kv::Collection* collection)
{
    if (!collection)
        return;
    while (collection->count() > 0)
        collection->remove(1);
}

bool booExisteClaveColeccion(const QString& key, kv::Collection* collection)
{
    const QString k = vb::UCase(vb::Trim(key));
    try {
        if (!collection)
            throw vb::Error(vb::errObjectNotSet);
        collection->add(QString(), k);
    } catch (...) {
        return true;
    }
    collection->remove(collection->count());
    return false;
}

bool booExisteElemento(const QString& key, kv::Collection* collection)
{
    try {
        if (!collection)
            return false;
        collection->item(vb::UCase(vb::Trim(key)));
        return true;
    } catch (...) {
        return false;
    }
}

void SustituirElementoConClave(kv::Collection* collection, const QString& key, const QString& value)
{
    vb::Trap trap(QStringLiteral("SustituirElementoConClave"));
    const QString temp = QStringLiteral("*#@_") + key + QStringLiteral("_#*");
    auto need = [&] {
        if (!collection)
            throw vb::Error(vb::errObjectNotSet);
    };
    trap.step([&] { need(); collection->addBefore(QString(), key, temp); });
    trap.step([&] { need(); collection->remove(key); });
    trap.step([&] { need(); collection->addBefore(value, temp, key); });
    trap.step([&] { need(); collection->remove(temp); });
}

void IndexarValores(kv::Collection* values, kv::Collection* header, kv::Collection* errors)
{
    auto report = [&](const std::function<void()>& body) {
        try {
            body();
        } catch (...) {
            const vb::Error e = vb::toError(std::current_exception());
            if (errors)
                errors->add(QStringLiteral("Error de ejecución: IndexarValores: ") + e.description());
        }
    };
    int n = 0;
    report([&] { n = values->count(); });
    for (int i = 1; i <= n; ++i)
        report([&] {
            if (header->count() >= i)
                values->add(values->item(i), header->text(i));
        });
    for (int i = 1; i <= n; ++i)
        report([&] { values->remove(1); });
}

namespace {

// Splits file content into lines ending at CR, LF or CRLF.
QStringList splitLines(const QString& content)
{
    QStringList lines;
    const qsizetype n = content.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = content.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(content.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && content.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(content.mid(start));
    return lines;
}

// A record keyed by the header names, as IndexarValores leaves it, built in one step.
kv::CollectionPtr colRegistroIndexado(const QStringList& values, const QStringList& header, kv::Collection* errors)
{
    auto record = kv::Collection::create();
    const qsizetype n = std::min(values.size(), header.size());
    for (qsizetype i = 0; i < n; ++i) {
        try {
            record->add(values.at(i), header.at(i));
        } catch (...) {
            const vb::Error e = vb::toError(std::current_exception());
            if (errors)
                errors->add(QStringLiteral("Error de ejecución: IndexarValores: ") + e.description());
        }
    }
    return record;
}

} // namespace

kv::CollectionPtr colCargarFicheroGenerico(const QString& path, const QString& separator,
                                           const QString& keyField, bool header,
                                           const QString& subKeyField, bool zeroAsEmpty,
                                           const QString& filterField, const QString& filterValue,
                                           kv::Collection* errors)
{
    const QString title = QStringLiteral("colCargarFicheroGenerico");
    if (!booExisteFichero(path)) {
        if (errors)
            errors->add(title + QStringLiteral(": No se encuentra el archivo '") + path + QStringLiteral("'."));
        return nullptr;
    }
    bool failed = false;
    auto step = [&](const std::function<void()>& body) {
        try {
            body();
        } catch (...) {
            const vb::Error e = vb::toError(std::current_exception());
            failed = true;
            if (errors)
                errors->add(QStringLiteral("Error de ejecución: ") + title + QStringLiteral(": ") + e.description());
        }
    };

    QStringList lines;
    step([&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errPathFileAccess);
        lines = splitLines(cp1252::decode(f.readAll()));
    });

    auto result = kv::Collection::create();
    QStringList headerNames;
    bool headerRead = false;
    int fieldCount = 0;
    QString previousKey;
    auto fieldOf = [&](const kv::CollectionPtr& record, const QString& field) -> QString {
        return record->text(field);
    };

    for (int li = 0; li < lines.size() && !failed; ++li) {
        const QString& line = lines.at(li);
        if (line.isEmpty())
            continue;
        const QStringList parts = lstDescomponerCadena(line, separator, header ? fieldCount : 0, true);
        if (header && !headerRead) {
            headerNames = parts;
            headerRead = true;
            fieldCount = static_cast<int>(parts.size());
            continue;
        }
        kv::CollectionPtr values;
        if (header) {
            values = colRegistroIndexado(parts, headerNames, errors);
        } else {
            values = kv::Collection::create();
            for (const QString& p : parts)
                values->add(p);
        }

        bool skip = false;
        step([&] {
            if (!filterField.isEmpty())
                skip = vb::UCase(vb::Trim(fieldOf(values, filterField))) != vb::UCase(vb::Trim(filterValue));
        });
        if (skip || failed)
            continue;

        QString subKey;
        step([&] {
            if (subKeyField.isEmpty())
                return;
            QString sub = vb::UCase(vb::Trim(fieldOf(values, subKeyField)));
            if (zeroAsEmpty && vb::Val(sub) == 0)
                sub.clear();
            if (!sub.isEmpty())
                subKey = kv::key(sub);
        });

        if (keyField.isEmpty()) {
            step([&] { result->add(values, subKey); });
        } else {
            step([&] {
                const QString value = header ? fieldOf(values, keyField)
                                             : values->text(static_cast<int>(vb::Val(keyField)));
                const QString key = kv::key(vb::UCase(vb::Trim(value)));
                if (key != previousKey) {
                    result->add(kv::Collection::create(), key);
                    previousKey = key;
                }
                result->collection(key)->add(values, subKey);
            });
        }
    }
    return failed ? nullptr : result;
}

} // namespace kun
