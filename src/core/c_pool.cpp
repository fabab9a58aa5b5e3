/*
 * Keeps copies of template objects for reuse, queued by tag. Awake builds the queues from the
 * loaded list, GetPoolObject takes an idle copy or makes one, and ReleaseObject puts it back. A
 * timed return is a coroutine that ends in ReleaseObject, and its handle is kept in
 * _pendingReturns so that an earlier release can stop it.
 */
#include "core/c_pool.h"

#include <algorithm>

#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace Core {
namespace {

// Slot in the upper half, generation in the lower: slot 2 with generation 5 gives
// 0x0000000200000005, so objects of different generations in one slot have different keys.
uint64_t ObjectKey(const engine::GameObject& obj) {
    return (static_cast<uint64_t>(obj.Slot()) << 32) | obj.Generation();
}

// An override's list replaces the template's.
void ReadPools(const engine::TemplateReader& values, std::string_view key, cPool& owner) {
    using F = engine::Fields<Pool>;
    static constexpr engine::Field<Pool> kPoolFields[] = {
        F::Value<&Pool::tag>("tag"),
        F::Value<&Pool::templateObject>("templateObject"),
        F::Value<&Pool::size>("size"),
        F::Value<&Pool::returnTime>("returnTime"),
    };
    // A missing key leaves the list as it is, while a present but empty one clears it.
    if (!values.Has(key)) return;
    owner.pools.clear();
    for (const engine::TemplateReader& item : values.Items(key)) {
        Pool pool;
        engine::LoadRecordFields(item, pool, kPoolFields);
        owner.pools.push_back(std::move(pool));
    }
}

}  // namespace

void cPool::Load(const engine::TemplateReader& values) {
    static constexpr engine::Field<cPool> kFields[] = {{"pools", &ReadPools}};
    engine::LoadFields(values, *this, kFields);
}

void cPool::Awake() {
    Patterns::Creational::MakeSingleton(*this, instance,
                                        Patterns::Creational::DuplicatePolicy::DestroyComponent);
    poolDictionary.clear();
    for (const Pool& pool : pools) {
        BuildPool(pool);
    }
}

void cPool::BuildPool(const Pool& pool) {
    if (poolDictionary.contains(pool.tag)) {
        engine::LogError("cPool: a second pool has the tag '" + pool.tag + "'; the first is kept");
        return;
    }
    if (!pool.templateObject) {
        engine::LogError("cPool: the pool '" + pool.tag + "' has no template object");
        return;
    }
    _holders[pool.tag] = gameObject().scene()->CreateObject(pool.tag);
    // Creates the queue even for a size of 0, which makes the tag known; copies are then made as
    // they are asked for.
    auto& queue = poolDictionary[pool.tag];
    for (int i = 0; i < pool.size; ++i) {
        engine::GameObject* copy = MakeCopy(pool);
        // A failed copy ends the filling, but the copies already queued stay usable.
        if (!copy) break;
        copy->SetActive(false);
        queue.emplace_back(copy);
    }
}

engine::GameObject* cPool::MakeCopy(const Pool& pool) {
    return engine::Instantiate(*pool.templateObject.asset, _holders[pool.tag].Get());
}

// The result points into `pools`, so it is valid only until that list changes.
const Pool* cPool::FindPool(std::string_view tag) const {
    auto it = std::find_if(pools.begin(), pools.end(),
                           [tag](const Pool& pool) { return pool.tag == tag; });
    return it == pools.end() ? nullptr : &*it;
}

engine::GameObject* cPool::GetPoolObject(std::string_view tag, engine::Vec3 position,
                                         engine::Quat rotation, bool returnObject,
                                         float returnTime) {
    const Pool* pool = FindPool(tag);
    auto queue = poolDictionary.find(std::string(tag));
    if (!pool || queue == poolDictionary.end()) {
        engine::LogWarning("Check out the tag of the object");
        return nullptr;
    }
    auto& idle = queue->second;
    // A pooled object destroyed along with whatever it was attached to is gone for good.
    while (!idle.empty() && !idle.front()) {
        idle.pop_front();
    }
    engine::GameObject* obj = nullptr;
    if (idle.empty()) {
        // The new copy enters the queue only when it is released, so the pool grows with the
        // number of objects taken at once.
        obj = MakeCopy(*pool);
        if (!obj) return nullptr;
    } else {
        obj = idle.front().Get();
        idle.pop_front();
        obj->SetActive(true);
    }
    obj->transform().SetPositionAndRotation(position, rotation);
    // The pool's returnTime only switches the return on: with 5 there and no returnObject the wait
    // is 1 s, while a call with returnObject and 3 waits 3 s.
    if (pool->returnTime != 0 || returnObject) {
        ReturnObjectToPool(pool->tag, *obj, returnObject, returnTime);
    }
    return obj;
}

void cPool::ReturnObjectToPool(const std::string& tag, engine::GameObject& obj,
                               bool customReturnTime, float returnTime) {
    float seconds = customReturnTime ? returnTime : 1.0f;
    engine::RoutineHandle routine = StartCoroutine(ReturnObjectRoutine(tag, &obj, seconds));
    if (routine) _pendingReturns[ObjectKey(obj)] = routine;
}

engine::Routine cPool::ReturnObjectRoutine(std::string tag, engine::Handle<engine::GameObject> obj,
                                           float seconds) {
    // Taken before the wait, because the object may be gone afterwards and its entry must still be
    // erased.
    const uint64_t key = obj ? ObjectKey(*obj) : 0;
    co_await engine::WaitForSecondsRealtime{seconds};
    // Must come before ReleaseObject, which would otherwise find this very routine as pending and
    // stop it while it runs.
    _pendingReturns.erase(key);
    if (engine::GameObject* alive = obj.Get()) ReleaseObject(tag, *alive);
}

void cPool::ReleaseObject(std::string_view tag, engine::GameObject& obj) {
    auto queue = poolDictionary.find(std::string(tag));
    if (queue == poolDictionary.end()) {
        engine::LogError("cPool: no pool has the tag '" + std::string(tag) + "'");
        return;
    }
    auto& idle = queue->second;
    // A second entry for the same object would hand it to two users at once. The search walks the
    // whole idle queue.
    if (std::find(idle.begin(), idle.end(), engine::Handle<engine::GameObject>(&obj)) !=
        idle.end()) {
        engine::LogWarning("cPool: '" + obj.name + "' is already idle in the pool '" +
                           std::string(tag) + "'");
        return;
    }
    // A return still waiting from an earlier taking must not take the object from its next user.
    if (auto pending = _pendingReturns.find(ObjectKey(obj)); pending != _pendingReturns.end()) {
        StopCoroutine(pending->second);
        _pendingReturns.erase(pending);
    }
    idle.emplace_back(&obj);
    obj.SetActive(false);
}

}  // namespace Core

SPINDREL_REGISTER_COMPONENT(Core::cPool)
