// Writes the QML modules that the program registers from C++ ("net.vesmor.*")
// as type descriptions (qmldir and qmltypes) into the folder named on the
// command line, so that qmllint resolves the views' imports of them, the
// types they create and the properties, signals and enums they use.
//
// The registrations are the program's own (registerQmlTypes,
// registerDesktopQmlTypes, the theme's); the descriptions are read back from Qt's type
// registry, so they cannot drift from what the engine sees.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>
#include <QTextStream>

#include <cstdio>

#include <private/qqmlmetatype_p.h>

#include "desktopqmltypes.h"
#include "ui/qmltypes.h"
#include "ui/vesmortheme.h"

namespace {

// Qt's own classes are described by Qt's modules; the program's carry a
// namespace or a name of their own.
bool isQtClass(const QMetaObject *meta)
{
    const QByteArray name = meta->className();
    // The second letter must be upper case as well: QObject counts as Qt's, while a class named
    // Quill or one inside a namespace counts as the program's.
    return !name.contains("::") && name.size() > 1 && name.at(0) == 'Q' && QChar(name.at(1)).isUpper();
}

// Qt's proxy models, which no QML module of Qt describes; the program's
// models derive from them.
bool isUndescribedQtClass(const QMetaObject *meta)
{
    const QByteArray name = meta->className();
    // The check for a Qt class keeps the program's own proxy models out, whose names may have the
    // same ending.
    return name.endsWith("ProxyModel") && isQtClass(meta);
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The type name qmltypes uses: pointers without the star (isPointer says
// so), lists of objects as QQmlListProperty.
struct TypeName
{
    QString name;
    bool pointer = false;
    bool list = false;
};

// Splits a C++ type name into the bare name and the two flags. The registry's name is preferred;
// the spelled one from the meta object stands in when the type has no valid QMetaType.
TypeName typeName(QMetaType type, const char *spelled)
{
    QString name = QString::fromLatin1(type.isValid() ? type.name() : spelled);
    TypeName result;
    if (name.startsWith(QLatin1String("QQmlListProperty<"))) {
        result.list = true;
        // 17 is the length of "QQmlListProperty<", and the chop drops the closing bracket:
        // "QQmlListProperty<QObject>" becomes "QObject" with list set.
        name = name.mid(17).chopped(1);
    }
    if (name.endsWith(QLatin1Char('*'))) {
        result.pointer = true;
        name.chop(1);
    }
    result.name = name.trimmed();
    // An empty name means no value, which lets the writer leave out a method's return type.
    if (result.name == QLatin1String("void") || result.name.isEmpty())
        result.name = QString();
    return result;
}

// Writes one Component block per call to the given stream, which must outlive the writer. It keeps
// no state between calls, so the order of the blocks is up to the caller.
class Writer
{
public:
    explicit Writer(QTextStream &out) : m_out(out) {}

    // Describes only what the class itself declares; inherited members are found through the
    // prototype, so the base classes need descriptions too. With no exports, creatable and
    // singleton have no effect, since the class cannot be named in a view.
    void component(const QMetaObject *meta, const QStringList &exports, bool creatable, bool singleton)
    {
        // Objects by reference, gadgets by value, namespaces only for their
        // enums.
        const bool object = meta->inherits(&QObject::staticMetaObject);
        const QString semantics = object                                             ? QStringLiteral("reference")
                                  : QMetaType::fromName(meta->className()).isValid() ? QStringLiteral("value")
                                                                                     : QStringLiteral("none");
        line(1, QStringLiteral("Component {"));
        line(2, QStringLiteral("file: \"\""));
        line(2, QStringLiteral("name: ") + quoted(QString::fromLatin1(meta->className())));
        line(2, QStringLiteral("accessSemantics: ") + quoted(semantics));
        if (meta->superClass())
            line(2, QStringLiteral("prototype: ") + quoted(QString::fromLatin1(meta->superClass()->className())));
        if (!exports.isEmpty()) {
            // One revision for each export, so that both lists have the same length.
            QStringList revisions;
            for (qsizetype i = 0; i < exports.size(); ++i)
                revisions << QStringLiteral("256");
            QStringList names;
            for (const QString &name : exports)
                names << quoted(name);
            line(2, QStringLiteral("exports: [") + names.join(QStringLiteral(", ")) + QLatin1Char(']'));
            line(2, QStringLiteral("exportMetaObjectRevisions: [") + revisions.join(QStringLiteral(", "))
                            + QLatin1Char(']'));
            if (!creatable)
                line(2, QStringLiteral("isCreatable: false"));
            if (singleton)
                line(2, QStringLiteral("isSingleton: true"));
        }
        for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i)
            enumeration(meta->enumerator(i));
        // The index counts from the class's own first property. A direct child of QObject has
        // objectName before it at 0, so its first own property is at 1 in the meta object and is
        // written as 0.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            property(meta->property(i), i - meta->propertyOffset());
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            method(meta->method(i));
        line(1, QStringLiteral("}"));
    }

private:
    void line(int depth, const QString &text) { m_out << QString(depth * 4, QLatin1Char(' ')) << text << '\n'; }

    void enumeration(const QMetaEnum &e)
    {
        line(2, QStringLiteral("Enum {"));
        line(3, QStringLiteral("name: ") + quoted(QString::fromLatin1(e.name())));
        // Just the names of the keys are written, without their numbers.
        QStringList keys;
        for (int k = 0; k < e.keyCount(); ++k)
            keys << quoted(QString::fromLatin1(e.key(k)));
        line(3, QStringLiteral("values: [") + keys.join(QStringLiteral(", ")) + QLatin1Char(']'));
        line(2, QStringLiteral("}"));
    }

    void typeLines(int depth, const TypeName &type)
    {
        // An empty name is written as void here; for return types, method() skips the call
        // instead.
        line(depth, QStringLiteral("type: ") + quoted(type.name.isEmpty() ? QStringLiteral("void") : type.name));
        if (type.pointer)
            line(depth, QStringLiteral("isPointer: true"));
        if (type.list)
            line(depth, QStringLiteral("isList: true"));
    }

    void property(const QMetaProperty &p, int index)
    {
        line(2, QStringLiteral("Property {"));
        line(3, QStringLiteral("name: ") + quoted(QString::fromLatin1(p.name())));
        typeLines(3, typeName(p.metaType(), p.typeName()));
        if (p.hasNotifySignal())
            line(3, QStringLiteral("notify: ") + quoted(QString::fromLatin1(p.notifySignal().name())));
        line(3, QStringLiteral("index: ") + QString::number(index));
        if (!p.isWritable())
            line(3, QStringLiteral("isReadonly: true"));
        line(2, QStringLiteral("}"));
    }

    void method(const QMetaMethod &m)
    {
        // A method with default arguments has a clone per left-out argument;
        // QML sees the full one.
        if (m.access() == QMetaMethod::Private || (m.attributes() & QMetaMethod::Cloned))
            return;
        const bool signal = m.methodType() == QMetaMethod::Signal;
        line(2, signal ? QStringLiteral("Signal {") : QStringLiteral("Method {"));
        line(3, QStringLiteral("name: ") + quoted(QString::fromLatin1(m.name())));
        // Signals return nothing, so a type is looked up for methods alone.
        if (!signal) {
            const TypeName result = typeName(m.returnMetaType(), m.typeName());
            if (!result.name.isEmpty())
                typeLines(3, result);
        }
        const QList<QByteArray> names = m.parameterNames();
        for (int i = 0; i < m.parameterCount(); ++i) {
            line(3, QStringLiteral("Parameter {"));
            // value() yields an empty name instead of failing if the list is shorter than the
            // parameter count.
            line(4, QStringLiteral("name: ") + quoted(QString::fromLatin1(names.value(i))));
            // The temporary byte array behind constData() lives until the end of this statement,
            // and typeName() copies the text before that.
            typeLines(4, typeName(m.parameterMetaType(i), m.parameterTypeName(i).constData()));
            line(3, QStringLiteral("}"));
        }
        line(2, QStringLiteral("}"));
    }

    QTextStream &m_out;
};

// The program's classes a module's types lead to: their bases and the
// object and value types of their properties and methods, so that a view
// reaching through a property finds the members there.
void collect(const QMetaObject *meta, QSet<const QMetaObject *> *seen, QList<const QMetaObject *> *order)
{
    // Ends the recursion at the top of a class chain, at Qt's described classes and at classes
    // already taken. From QSortFilterProxyModel it goes on to QAbstractProxyModel and stops at
    // QAbstractItemModel.
    if (!meta || (isQtClass(meta) && !isUndescribedQtClass(meta)) || seen->contains(meta))
        return;
    // Must come before the recursive calls: two classes with properties of each other's type would
    // otherwise recurse without end.
    seen->insert(meta);
    order->append(meta);
    collect(meta->superClass(), seen, order);
    const auto follow = [&](QMetaType type) {
        // Plain types such as int have no meta object and are passed over; a pointer to a QObject
        // class leads to that class.
        if (type.isValid() && type.metaObject())
            collect(type.metaObject(), seen, order);
    };
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        follow(meta->property(i).metaType());
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        follow(m.returnMetaType());
        for (int p = 0; p < m.parameterCount(); ++p)
            follow(m.parameterMetaType(p));
    }
}

// What the registrations of one class in one module add up to. The default value, without names,
// stands for a class that was reached through another one but not registered there.
struct Export
{
    QStringList names;
    bool creatable = true;
    bool singleton = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", qPrintable(args.value(0)));
        return 2;
    }
    // The registrations have to run before the registry is read below, since only types known by
    // then are described.
    ui::registerQmlTypes();
    registerDesktopQmlTypes();
    ui::VesmorTheme::registerQmlType();

    // Module -> class -> its exports in that module.
    QMap<QString, QMap<const QMetaObject *, Export>> modules;
    for (const QQmlType &type : QQmlMetaType::qmlAllTypes()) {
        if (type.module().isEmpty() || !type.metaObject() || type.isComposite() || isQtClass(type.metaObject()))
            continue;
        // A class registered several times in a module shares one entry. The names add up, one
        // registration that is not creatable makes the whole entry so, and one singleton
        // registration marks it as a singleton.
        Export &entry = modules[type.module()][type.metaObject()];
        // A type Foo of module net.vesmor.bar in version 1.0 gives "net.vesmor.bar/Foo 1.0".
        entry.names << QStringLiteral("%1/%2 %3.%4")
                               .arg(type.module(), type.elementName())
                               .arg(type.version().majorVersion())
                               .arg(type.version().minorVersion());
        entry.creatable = entry.creatable && type.isCreatable();
        entry.singleton = entry.singleton || type.isSingleton();
    }

    const QDir out(args.at(1));
    for (auto module = modules.cbegin(); module != modules.cend(); ++module) {
        // The module's dots become folders, so net.vesmor.bar is written to net/vesmor/bar below
        // the output folder, where an import path lookup expects it.
        const QString path = QString(module.key()).replace(QLatin1Char('.'), QLatin1Char('/'));
        if (!out.mkpath(path))
            return 1;
        QFile qmldir(out.filePath(path + QStringLiteral("/qmldir")));
        QFile types(out.filePath(path + QStringLiteral("/types.qmltypes")));
        if (!qmldir.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !types.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        // The temporary stream is flushed into the file when it is destroyed at the end of this
        // statement.
        QTextStream(&qmldir) << "module " << module.key() << "\ntypeinfo types.qmltypes\n"
                             << "depends QtQml\ndepends QtQml.Models\ndepends QtQuick\n";

        // Started anew for each module, so a class reached from two modules is described in both.
        QSet<const QMetaObject *> seen;
        QList<const QMetaObject *> order;
        for (auto it = module->cbegin(); it != module->cend(); ++it)
            collect(it.key(), &seen, &order);
        // The map is ordered by the addresses of the meta objects, which can differ between builds
        // and runs; sorting by class name keeps the output stable.
        std::sort(order.begin(), order.end(), [](const QMetaObject *a, const QMetaObject *b) {
            return qstrcmp(a->className(), b->className()) < 0;
        });

        // Declared after the file, so it is destroyed first and flushes its text while the file is
        // still open.
        QTextStream stream(&types);
        stream << "import QtQuick.tooling 1.2\n\n// Written by vx_qmltypes from the program's registrations.\n\nModule {\n";
        Writer writer(stream);
        for (const QMetaObject *meta : order) {
            // For a class that was only reached, value() returns a default entry without adding it
            // to the map.
            const Export entry = module->value(meta);
            writer.component(meta, entry.names, entry.creatable, entry.singleton);
        }
        stream << "}\n";
    }
    return 0;
}
