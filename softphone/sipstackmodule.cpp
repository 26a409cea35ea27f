#include "softphone/sipstackmodule.h"

#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcSipStackModule, "service.KxSoftphone")

namespace vx {

namespace {

using CreateStack = SipStack *(*)();

#ifdef VX_SIPSTACK_MODULE
// The module lies beside the library that holds this code, in the build
// tree and wherever the libraries are installed together.
QString modulePath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&linphoneSipStackFactory), &info) || !info.dli_fname)
        return QStringLiteral(VX_SIPSTACK_MODULE);
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1Char('/')
           + QStringLiteral(VX_SIPSTACK_MODULE);
}

CreateStack loadModule()
{
    QLibrary module(modulePath());
    // liblinphone keeps threads and callbacks of its own: once loaded, the
    // module stays.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    auto create = reinterpret_cast<CreateStack>(module.resolve("vx_createLinphoneSipStack"));
    if (!create)
        qCCritical(lcSipStackModule).noquote() << "Can't load the SIP stack:" << module.errorString();
    return create;
}
#endif

} // namespace

SipStackFactory linphoneSipStackFactory()
{
    return []() -> std::unique_ptr<SipStack> {
#ifdef VX_SIPSTACK_MODULE
        // Loaded once; a module that failed to load is not tried again.
        static const CreateStack create = loadModule();
#else
        static const CreateStack create = &vx_createLinphoneSipStack;
#endif
        if (!create)
            return nullptr;
        return std::unique_ptr<SipStack>(create());
    };
}

} // namespace vx
