#pragma once

#include "core/zep_log.hpp"
#include "navigation/content_base.hpp"
#include <map>
#include <typeindex>

namespace ZephyrNavigation {

using ContentDefinitionDictionary = std::map<std::string, Ref<ContentBase>>;
using UiVariationsDictionary = std::map<std::string, ContentDefinitionDictionary>;

/// Knows its screens by content type, and keeps at most one of them active.
class ContentManagerBase : public Behaviour {
public:
    static constexpr const char* DefaultVariation = "Default";

    /// Each with the content type.
    Event<const std::string&> Opening, Opened, Closing, Closed, ActiveViewChanged;
    UiVariationsDictionary Variations{{DefaultVariation, {}}};

    Ref<ContentBase> ActiveView() const { return _activeView; }
    const std::shared_ptr<ContentParams>& ActiveParams() const { return _activeParams; }
    bool CompareActiveContentType(std::string_view type) const {
        return _activeView && _activeParams->ContentType == type;
    }

    virtual void Close();
    /// Runs `action` one fixed step of real time after the active screen has closed, or now if there is none. A later
    /// call replaces a pending action.
    void CloseAndDo(Action action);

    const ContentDefinitionDictionary& Definitions() const;
    void AddDefinition(const std::string& type, Ref<ContentBase> screen,
                       const std::string& variation = DefaultVariation);
    /// Throws for a class that was not defined when the manager started.
    template <class T>
    Ref<T> GetDefinition() const {
        return dynamic_cast<T&>(*Definitions().at(_typeDictionary.at(typeid(T))));
    }

protected:
    void OnStart() override;
    /// Logs an error for a request that is missing or has no screen.
    bool IsDefined(const ContentParams* request) const;
    /// Makes the request's screen the active one. One that was active stays open beneath, and takes over again later.
    virtual Ref<ContentBase> Initialize(const std::shared_ptr<ContentParams>& request);
    virtual void ContentOpened();
    virtual void ContentClosed(bool isSuccess);

private:
    void StopListening();
    void ResumeCovered();
    void OnPreviousContentClosed();

    ZephyrLog::ZepLog _log{"ContentManagerBase", ZephyrLog::DebugLevels::Info};
    std::map<std::type_index, std::string> _typeDictionary;
    Ref<ContentBase> _activeView;
    std::shared_ptr<ContentParams> _activeParams;
    std::vector<Ref<ContentBase>> _covered;
    Action _doAfterCloseAction;
};

} // namespace ZephyrNavigation
