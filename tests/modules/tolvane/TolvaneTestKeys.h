#pragma once

#include <VxTolvane.h>
#include <VxTolvaneKeySetting.h>

#include <QString>
#include <QStringList>

// The key object of `key` among the module's keys; null when the module has none.
template<typename K = VxTolvaneKeySetting>
K *findKey(const VxTolvane *module, VxTolvane::Key key)
{
    if (!module)
        return nullptr;
    for (VxTolvaneKeySetting *candidate : module->keySettings()) {
        if (candidate->key() == key)
            return qobject_cast<K *>(candidate);
    }
    return nullptr;
}

// The names of the module's keys, in list order.
inline QStringList keyNames(const VxTolvane *module)
{
    QStringList names;
    for (VxTolvaneKeySetting *key : module->keySettings())
        names.append(key->keyName());
    return names;
}
