// The registrar through which a folder files its catalogue classes in a
// factory of modelbase (objects, extra orderable objects, design assistants),
// and the filing that takes them back. The class registry of the plug-in
// (plugin/class_registry.h) hands one registrar per factory to every folder's
// register_<folder>_classes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zel {
class translation_repository;
}

// What a registrar filed in one factory: each key with the creator it
// replaced, if any, so that the filing can be taken back.
template <class Product>
struct factory_filing
{
    using creator = std::function<Product*()>;
    using factory_type = std::map<std::string, creator>;

    factory_type* factory = nullptr;
    std::map<std::string, std::optional<creator>> replaced;

    // Takes every filed key out of the factory, restoring a replaced creator;
    // nothing when nothing is filed.
    void take_back()
    {
        if (factory) {
            for (auto& [key, previous] : replaced) {
                if (previous) {
                    (*factory)[key] = std::move(*previous);
                } else {
                    factory->erase(key);
                }
            }
        }
        factory = nullptr;
        replaced.clear();
    }
};

// Files creators of one factory in one chained expression:
// registrar.add<shelf>(qrv_shelf).add<rod>(qrv_rod). A key filed again gets
// the new creator and keeps one entry.
template <class Product>
class factory_registrar
{
public:
    using filing_type = factory_filing<Product>;
    using factory_type = typename filing_type::factory_type;

    // Every creator filed through the registrar passes `repository` to its
    // class's constructor; the filing records what was filed.
    factory_registrar(factory_type& factory, zel::translation_repository* repository, filing_type& filing)
        : m_factory(factory), m_repository(repository), m_filing(filing)
    {
        m_filing.factory = &factory;
    }

    template <class T>
    factory_registrar& add(const std::string& key)
    {
        return add_made(key, [](zel::translation_repository* repository) -> Product* { return new T(repository); });
    }

    // Files a creator that makes the object from the repository (a class
    // filed under several keys, each making it in another state).
    template <class Make>
    factory_registrar& add_made(const std::string& key, Make make)
    {
        if (!m_filing.replaced.count(key)) {
            auto found = m_factory.find(key);
            m_filing.replaced[key] =
                found == m_factory.end() ? std::nullopt : std::optional<typename filing_type::creator>(found->second);
        }
        zel::translation_repository* repository = m_repository;
        m_factory[key] = [repository, make]() -> Product* { return make(repository); };
        return *this;
    }

private:
    factory_type& m_factory;
    zel::translation_repository* m_repository;
    filing_type& m_filing;
};
