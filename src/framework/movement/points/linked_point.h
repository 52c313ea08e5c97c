#pragma once
// A chain of 3D path points that know their neighbours, each with its position, direction, up
// vector, the length of the segment that ends at it and its distance along the chain. Whoever
// builds a chain keeps those values consistent; derived point kinds keep their own fields in step.

#include "engine/base/vector.h"

namespace Lumora::Points {

class ALinked3DPointBase {
 public:
  virtual ~ALinked3DPointBase() = default;

  virtual int Index() const { return index_; }
  virtual void SetIndex(int v) { index_ = v; }
  virtual Engine::Vector3 Pos() const { return pos_; }
  virtual void SetPos(Engine::Vector3 v) { pos_ = v; }
  virtual Engine::Vector3 Dir() const { return dir_; }
  virtual void SetDir(Engine::Vector3 v) { dir_ = v; }
  virtual Engine::Vector3 Up() const { return up_; }
  virtual void SetUp(Engine::Vector3 v) { up_ = v; }
  // Length of the segment from the previous point to this one.
  virtual float DeltaDist() const { return deltaDist_; }
  virtual void SetDeltaDist(float v) { deltaDist_ = v; }
  // Distance along the chain from its first point.
  virtual float TotalDist() const { return totalDist_; }
  virtual void SetTotalDist(float v) { totalDist_ = v; }
  // The neighbours, untyped; null at an open end.
  virtual ALinked3DPointBase* APrev() const { return aPrev_; }
  virtual void SetAPrev(ALinked3DPointBase* v) { aPrev_ = v; }
  virtual ALinked3DPointBase* ANext() const { return aNext_; }
  virtual void SetANext(ALinked3DPointBase* v) { aNext_ = v; }

 private:
  int index_ = 0;
  Engine::Vector3 pos_, dir_, up_;
  float deltaDist_ = 0, totalDist_ = 0;
  ALinked3DPointBase* aPrev_ = nullptr;
  ALinked3DPointBase* aNext_ = nullptr;
};

// The typed chain: T is the concrete point kind itself. The typed links are the ones that count:
// the untyped getters read them, and the untyped setters keep both in step.
template <class T>
class ALinked3DPoint : public ALinked3DPointBase {
 public:
  virtual T* Prev() const { return prev_; }
  virtual void SetPrev(T* v) { prev_ = v; }
  virtual T* Next() const { return next_; }
  virtual void SetNext(T* v) { next_ = v; }

  ALinked3DPointBase* APrev() const override { return Prev(); }
  void SetAPrev(ALinked3DPointBase* v) override {
    ALinked3DPointBase::SetAPrev(v);
    SetPrev(dynamic_cast<T*>(v));
  }
  ALinked3DPointBase* ANext() const override { return Next(); }
  void SetANext(ALinked3DPointBase* v) override {
    ALinked3DPointBase::SetANext(v);
    SetNext(dynamic_cast<T*>(v));
  }

 private:
  T* prev_ = nullptr;
  T* next_ = nullptr;
};

// The ready-made concrete point.
class LinkedPoint : public ALinked3DPoint<LinkedPoint> {};

}  // namespace Lumora::Points
