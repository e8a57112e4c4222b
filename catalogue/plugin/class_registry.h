// The class registry: files a creator for every catalogue class in the three
// factories of modelbase (objects, extra orderable objects, design
// assistants), so that reading a design or an undo snapshot recreates the
// catalogue's objects from their type identifiers. Every creator constructs
// its object with the catalogue translations, whatever repository the reader
// uses. A class with alternative identifiers is filed under each of them and
// answers its primary identifier from class_id(), so that a design read under
// an old identifier is written back under the primary one.
//
// The creators' code lies in the plug-in: before the plug-in is unloaded,
// unregister_all_classes takes every key it filed out of the factories again
// and puts back a creator of the program's that a key had replaced.
#pragma once

#include "modelbase/objects/factories.h"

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
        if (!m_filing.replaced.count(key)) {
            auto found = m_factory.find(key);
            m_filing.replaced[key] =
                found == m_factory.end() ? std::nullopt : std::optional<typename filing_type::creator>(found->second);
        }
        zel::translation_repository* repository = m_repository;
        m_factory[key] = [repository]() -> Product* { return new T(repository); };
        return *this;
    }

private:
    factory_type& m_factory;
    zel::translation_repository* m_repository;
    filing_type& m_filing;
};

// The three registrations, called once each by the collection's construction
// in this order; each files the plug-in's classes of its factory.
void register_all_classes(zel::object_factory& factory);
void register_eo_classes(zel::eo_object_factory& factory);
void register_assistant_classes(zel::assistant_factory& factory);

// Takes back everything the three registrations filed. Safe to repeat.
void unregister_all_classes();
