// Observable interface: keeps observers by key and notifies them of changes. The library's own
// members do nothing; a class taking part in the pattern overrides them.
#pragma once

#include "iObserver.h"

#include <QString>
#include <cstdint>

namespace eg41 {

class iObservable {
public:
    virtual ~iObservable() = default;
    virtual void addObserver(iObserver& p_obs, const QString& p_strClave)
    {
        (void)p_obs;
        (void)p_strClave;
    }
    virtual void deleteObserver(iObserver& p_obj, const QString& p_strClave)
    {
        (void)p_obj;
        (void)p_strClave;
    }
    virtual void deleteObservers() { }
    virtual std::int16_t countObserver() { return 0; }
    virtual void setChanged() { }
    virtual void clearChanged() { }
    virtual bool hasChanged() { return false; }
    virtual void notifyObservers(const kv::Variant& p_varDatos = kv::Variant(std::int32_t(0))) { (void)p_varDatos; }
};

} // namespace eg41
