using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // The wrappers of System.Tuple<T1> ... System.Tuple<T1,...,T7,TRest>.

    /// <summary>Wrapper of a platform <see cref="System.Tuple"/> with 1 item.</summary>
    [ComVisible(true)]
    public class GenericTuple : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Tuple<>);

        public GenericTuple(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericTuple(Type t, object item1)
            : base(s_definition, new[] { t }, (object)item1)
        {
        }

        public GenericTuple(Type t, ClrObject item1)
            : base(s_definition, new[] { t }, (object)item1)
        {
        }

        public static implicit operator GenericTuple(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericTuple((object)clrObject);
        }

        public static implicit operator ClrObject(GenericTuple wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public object Item1
        {
            get { return Property("Item1"); }
        }

        [DispId(2)]
        public ClrObject Item1_
        {
            get { return ClrUtils.AsClrObject(Property("Item1")); }
        }

        [DispId(3)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(4)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(5)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(6)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(7)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(8)]
        public System.Collections.IStructuralEquatable AsIStructuralEquatable()
        {
            return (System.Collections.IStructuralEquatable)_instance.Unwrap();
        }

        [DispId(9)]
        public System.Collections.IStructuralComparable AsIStructuralComparable()
        {
            return (System.Collections.IStructuralComparable)_instance.Unwrap();
        }

        [DispId(10)]
        public System.IComparable AsIComparable()
        {
            return (System.IComparable)_instance.Unwrap();
        }

        [DispId(11)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericTuple));
        }

        [DispId(12)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(13)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(14)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Tuple"/> with 2 items.</summary>
    [ComVisible(true)]
    public class GenericTuple2 : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Tuple<,>);

        public GenericTuple2(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericTuple2(Type t1, Type t2, object item1, object item2)
            : base(s_definition, new[] { t1, t2 }, (object)item1, (object)item2)
        {
        }

        public GenericTuple2(Type t1, Type t2, ClrObject item1, ClrObject item2)
            : base(s_definition, new[] { t1, t2 }, (object)item1, (object)item2)
        {
        }

        public static implicit operator GenericTuple2(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericTuple2((object)clrObject);
        }

        public static implicit operator ClrObject(GenericTuple2 wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T1
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public Type T2
        {
            get { return TypeArgument(1); }
        }

        [DispId(2)]
        public object Item1
        {
            get { return Property("Item1"); }
        }

        [DispId(3)]
        public ClrObject Item1_
        {
            get { return ClrUtils.AsClrObject(Property("Item1")); }
        }

        [DispId(4)]
        public object Item2
        {
            get { return Property("Item2"); }
        }

        [DispId(5)]
        public ClrObject Item2_
        {
            get { return ClrUtils.AsClrObject(Property("Item2")); }
        }

        [DispId(6)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(7)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(8)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(9)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(10)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(11)]
        public System.Collections.IStructuralEquatable AsIStructuralEquatable()
        {
            return (System.Collections.IStructuralEquatable)_instance.Unwrap();
        }

        [DispId(12)]
        public System.Collections.IStructuralComparable AsIStructuralComparable()
        {
            return (System.Collections.IStructuralComparable)_instance.Unwrap();
        }

        [DispId(13)]
        public System.IComparable AsIComparable()
        {
            return (System.IComparable)_instance.Unwrap();
        }

        [DispId(14)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericTuple2));
        }

        [DispId(15)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(16)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(17)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Tuple"/> with 3 items.</summary>
    [ComVisible(true)]
    public class GenericTuple3 : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Tuple<,,>);

        public GenericTuple3(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericTuple3(Type t1, Type t2, Type t3, object item1, object item2, object item3)
            : base(s_definition, new[] { t1, t2, t3 }, (object)item1, (object)item2, (object)item3)
        {
        }

        public GenericTuple3(Type t1, Type t2, Type t3, ClrObject item1, ClrObject item2, ClrObject item3)
            : base(s_definition, new[] { t1, t2, t3 }, (object)item1, (object)item2, (object)item3)
        {
        }

        public static implicit operator GenericTuple3(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericTuple3((object)clrObject);
        }

        public static implicit operator ClrObject(GenericTuple3 wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T1
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public Type T2
        {
            get { return TypeArgument(1); }
        }

        [DispId(2)]
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public object Item1
        {
            get { return Property("Item1"); }
        }

        [DispId(4)]
        public ClrObject Item1_
        {
            get { return ClrUtils.AsClrObject(Property("Item1")); }
        }

        [DispId(5)]
        public object Item2
        {
            get { return Property("Item2"); }
        }

        [DispId(6)]
        public ClrObject Item2_
        {
            get { return ClrUtils.AsClrObject(Property("Item2")); }
        }

        [DispId(7)]
        public object Item3
        {
            get { return Property("Item3"); }
        }

        [DispId(8)]
        public ClrObject Item3_
        {
            get { return ClrUtils.AsClrObject(Property("Item3")); }
        }

        [DispId(9)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(10)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(11)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(12)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(13)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(14)]
        public System.Collections.IStructuralEquatable AsIStructuralEquatable()
        {
            return (System.Collections.IStructuralEquatable)_instance.Unwrap();
        }

        [DispId(15)]
        public System.Collections.IStructuralComparable AsIStructuralComparable()
        {
            return (System.Collections.IStructuralComparable)_instance.Unwrap();
        }

        [DispId(16)]
        public System.IComparable AsIComparable()
        {
            return (System.IComparable)_instance.Unwrap();
        }

        [DispId(17)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericTuple3));
        }

        [DispId(18)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(19)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(20)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Tuple"/> with 4 items.</summary>
    [ComVisible(true)]
    public class GenericTuple4 : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Tuple<,,,>);

        public GenericTuple4(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericTuple4(Type t1, Type t2, Type t3, Type t4, object item1, object item2, object item3, object item4)
            : base(s_definition, new[] { t1, t2, t3, t4 }, (object)item1, (object)item2, (object)item3, (object)item4)
        {
        }

        public GenericTuple4(Type t1, Type t2, Type t3, Type t4, ClrObject item1, ClrObject item2, ClrObject item3, ClrObject item4)
            : base(s_definition, new[] { t1, t2, t3, t4 }, (object)item1, (object)item2, (object)item3, (object)item4)
        {
        }

        public static implicit operator GenericTuple4(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericTuple4((object)clrObject);
        }

        public static implicit operator ClrObject(GenericTuple4 wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T1
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public Type T2
        {
            get { return TypeArgument(1); }
        }

        [DispId(2)]
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public object Item1
        {
            get { return Property("Item1"); }
        }

        [DispId(5)]
        public ClrObject Item1_
        {
            get { return ClrUtils.AsClrObject(Property("Item1")); }
        }

        [DispId(6)]
        public object Item2
        {
            get { return Property("Item2"); }
        }

        [DispId(7)]
        public ClrObject Item2_
        {
            get { return ClrUtils.AsClrObject(Property("Item2")); }
        }

        [DispId(8)]
        public object Item3
        {
            get { return Property("Item3"); }
        }

        [DispId(9)]
        public ClrObject Item3_
        {
            get { return ClrUtils.AsClrObject(Property("Item3")); }
        }

        [DispId(10)]
        public object Item4
        {
            get { return Property("Item4"); }
        }

        [DispId(11)]
        public ClrObject Item4_
        {
            get { return ClrUtils.AsClrObject(Property("Item4")); }
        }

        [DispId(12)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(13)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(14)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(15)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(16)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(17)]
        public System.Collections.IStructuralEquatable AsIStructuralEquatable()
        {
            return (System.Collections.IStructuralEquatable)_instance.Unwrap();
        }

        [DispId(18)]
        public System.Collections.IStructuralComparable AsIStructuralComparable()
        {
            return (System.Collections.IStructuralComparable)_instance.Unwrap();
        }

        [DispId(19)]
        public System.IComparable AsIComparable()
        {
            return (System.IComparable)_instance.Unwrap();
        }

        [DispId(20)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericTuple4));
        }

        [DispId(21)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(22)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(23)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Tuple"/> with 5 items.</summary>
    [ComVisible(true)]
    public class GenericTuple5 : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Tuple<,,,,>);

        public GenericTuple5(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericTuple5(Type t1, Type t2, Type t3, Type t4, Type t5, object item1, object item2, object item3, object item4, object item5)
            : base(s_definition, new[] { t1, t2, t3, t4, t5 }, (object)item1, (object)item2, (object)item3, (object)item4, (object)item5)
        {
        }

        public GenericTuple5(Type t1, Type t2, Type t3, Type t4, Type t5, ClrObject item1, ClrObject item2, ClrObject item3, ClrObject item4, ClrObject item5)
            : base(s_definition, new[] { t1, t2, t3, t4, t5 }, (object)item1, (object)item2, (object)item3, (object)item4, (object)item5)
        {
        }

        public static implicit operator GenericTuple5(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericTuple5((object)clrObject);
        }

        public static implicit operator ClrObject(GenericTuple5 wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T1
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public Type T2
        {
            get { return TypeArgument(1); }
        }

        [DispId(2)]
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public object Item1
        {
            get { return Property("Item1"); }
        }

        [DispId(6)]
        public ClrObject Item1_
        {
            get { return ClrUtils.AsClrObject(Property("Item1")); }
        }

        [DispId(7)]
        public object Item2
        {
            get { return Property("Item2"); }
        }

        [DispId(8)]
        public ClrObject Item2_
        {
            get { return ClrUtils.AsClrObject(Property("Item2")); }
        }

        [DispId(9)]
        public object Item3
        {
            get { return Property("Item3"); }
        }

        [DispId(10)]
        public ClrObject Item3_
        {
            get { return ClrUtils.AsClrObject(Property("Item3")); }
        }

        [DispId(11)]
        public object Item4
        {
            get { return Property("Item4"); }
        }

        [DispId(12)]
        public ClrObject Item4_
        {
            get { return ClrUtils.AsClrObject(Property("Item4")); }
        }

        [DispId(13)]
        public object Item5
        {
            get { return Property("Item5"); }
        }

        [DispId(14)]
        public ClrObject Item5_
        {
            get { return ClrUtils.AsClrObject(Property("Item5")); }
        }

        [DispId(15)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(16)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(17)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(18)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(19)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(20)]
        public System.Collections.IStructuralEquatable AsIStructuralEquatable()
        {
            return (System.Collections.IStructuralEquatable)_instance.Unwrap();
        }

        [DispId(21)]
        public System.Collections.IStructuralComparable AsIStructuralComparable()
        {
            return (System.Collections.IStructuralComparable)_instance.Unwrap();
        }

        [DispId(22)]
        public System.IComparable AsIComparable()
        {
            return (System.IComparable)_instance.Unwrap();
        }

        [DispId(23)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericTuple5));
        }

        [DispId(24)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(25)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(26)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Tuple"/> with 6 items.</summary>
    [ComVisible(true)]
    public class GenericTuple6 : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Tuple<,,,,,>);

        public GenericTuple6(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericTuple6(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, object item1, object item2, object item3, object item4, object item5, object item6)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6 }, (object)item1, (object)item2, (object)item3, (object)item4, (object)item5, (object)item6)
        {
        }

        public GenericTuple6(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, ClrObject item1, ClrObject item2, ClrObject item3, ClrObject item4, ClrObject item5, ClrObject item6)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6 }, (object)item1, (object)item2, (object)item3, (object)item4, (object)item5, (object)item6)
        {
        }

        public static implicit operator GenericTuple6(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericTuple6((object)clrObject);
        }

        public static implicit operator ClrObject(GenericTuple6 wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T1
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public Type T2
        {
            get { return TypeArgument(1); }
        }

        [DispId(2)]
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public object Item1
        {
            get { return Property("Item1"); }
        }

        [DispId(7)]
        public ClrObject Item1_
        {
            get { return ClrUtils.AsClrObject(Property("Item1")); }
        }

        [DispId(8)]
        public object Item2
        {
            get { return Property("Item2"); }
        }

        [DispId(9)]
        public ClrObject Item2_
        {
            get { return ClrUtils.AsClrObject(Property("Item2")); }
        }

        [DispId(10)]
        public object Item3
        {
            get { return Property("Item3"); }
        }

        [DispId(11)]
        public ClrObject Item3_
        {
            get { return ClrUtils.AsClrObject(Property("Item3")); }
        }

        [DispId(12)]
        public object Item4
        {
            get { return Property("Item4"); }
        }

        [DispId(13)]
        public ClrObject Item4_
        {
            get { return ClrUtils.AsClrObject(Property("Item4")); }
        }

        [DispId(14)]
        public object Item5
        {
            get { return Property("Item5"); }
        }

        [DispId(15)]
        public ClrObject Item5_
        {
            get { return ClrUtils.AsClrObject(Property("Item5")); }
        }

        [DispId(16)]
        public object Item6
        {
            get { return Property("Item6"); }
        }

        [DispId(17)]
        public ClrObject Item6_
        {
            get { return ClrUtils.AsClrObject(Property("Item6")); }
        }

        [DispId(18)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(19)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(20)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(21)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(22)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(23)]
        public System.Collections.IStructuralEquatable AsIStructuralEquatable()
        {
            return (System.Collections.IStructuralEquatable)_instance.Unwrap();
        }

        [DispId(24)]
        public System.Collections.IStructuralComparable AsIStructuralComparable()
        {
            return (System.Collections.IStructuralComparable)_instance.Unwrap();
        }

        [DispId(25)]
        public System.IComparable AsIComparable()
        {
            return (System.IComparable)_instance.Unwrap();
        }

        [DispId(26)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericTuple6));
        }

        [DispId(27)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(28)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(29)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Tuple"/> with 7 items.</summary>
    [ComVisible(true)]
    public class GenericTuple7 : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Tuple<,,,,,,>);

        public GenericTuple7(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericTuple7(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, object item1, object item2, object item3, object item4, object item5, object item6, object item7)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7 }, (object)item1, (object)item2, (object)item3, (object)item4, (object)item5, (object)item6, (object)item7)
        {
        }

        public GenericTuple7(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, ClrObject item1, ClrObject item2, ClrObject item3, ClrObject item4, ClrObject item5, ClrObject item6, ClrObject item7)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7 }, (object)item1, (object)item2, (object)item3, (object)item4, (object)item5, (object)item6, (object)item7)
        {
        }

        public static implicit operator GenericTuple7(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericTuple7((object)clrObject);
        }

        public static implicit operator ClrObject(GenericTuple7 wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T1
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public Type T2
        {
            get { return TypeArgument(1); }
        }

        [DispId(2)]
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public object Item1
        {
            get { return Property("Item1"); }
        }

        [DispId(8)]
        public ClrObject Item1_
        {
            get { return ClrUtils.AsClrObject(Property("Item1")); }
        }

        [DispId(9)]
        public object Item2
        {
            get { return Property("Item2"); }
        }

        [DispId(10)]
        public ClrObject Item2_
        {
            get { return ClrUtils.AsClrObject(Property("Item2")); }
        }

        [DispId(11)]
        public object Item3
        {
            get { return Property("Item3"); }
        }

        [DispId(12)]
        public ClrObject Item3_
        {
            get { return ClrUtils.AsClrObject(Property("Item3")); }
        }

        [DispId(13)]
        public object Item4
        {
            get { return Property("Item4"); }
        }

        [DispId(14)]
        public ClrObject Item4_
        {
            get { return ClrUtils.AsClrObject(Property("Item4")); }
        }

        [DispId(15)]
        public object Item5
        {
            get { return Property("Item5"); }
        }

        [DispId(16)]
        public ClrObject Item5_
        {
            get { return ClrUtils.AsClrObject(Property("Item5")); }
        }

        [DispId(17)]
        public object Item6
        {
            get { return Property("Item6"); }
        }

        [DispId(18)]
        public ClrObject Item6_
        {
            get { return ClrUtils.AsClrObject(Property("Item6")); }
        }

        [DispId(19)]
        public object Item7
        {
            get { return Property("Item7"); }
        }

        [DispId(20)]
        public ClrObject Item7_
        {
            get { return ClrUtils.AsClrObject(Property("Item7")); }
        }

        [DispId(21)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(22)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(23)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(24)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(25)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(26)]
        public System.Collections.IStructuralEquatable AsIStructuralEquatable()
        {
            return (System.Collections.IStructuralEquatable)_instance.Unwrap();
        }

        [DispId(27)]
        public System.Collections.IStructuralComparable AsIStructuralComparable()
        {
            return (System.Collections.IStructuralComparable)_instance.Unwrap();
        }

        [DispId(28)]
        public System.IComparable AsIComparable()
        {
            return (System.IComparable)_instance.Unwrap();
        }

        [DispId(29)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericTuple7));
        }

        [DispId(30)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(31)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(32)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Tuple"/> with 8 items.</summary>
    [ComVisible(true)]
    public class GenericTuple8 : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Tuple<,,,,,,,>);

        public GenericTuple8(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericTuple8(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, object item1, object item2, object item3, object item4, object item5, object item6, object item7, object rest)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8 }, (object)item1, (object)item2, (object)item3, (object)item4, (object)item5, (object)item6, (object)item7, (object)rest)
        {
        }

        public GenericTuple8(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, ClrObject item1, ClrObject item2, ClrObject item3, ClrObject item4, ClrObject item5, ClrObject item6, ClrObject item7, ClrObject rest)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8 }, (object)item1, (object)item2, (object)item3, (object)item4, (object)item5, (object)item6, (object)item7, (object)rest)
        {
        }

        public static implicit operator GenericTuple8(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericTuple8((object)clrObject);
        }

        public static implicit operator ClrObject(GenericTuple8 wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T1
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public Type T2
        {
            get { return TypeArgument(1); }
        }

        [DispId(2)]
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public object Item1
        {
            get { return Property("Item1"); }
        }

        [DispId(9)]
        public ClrObject Item1_
        {
            get { return ClrUtils.AsClrObject(Property("Item1")); }
        }

        [DispId(10)]
        public object Item2
        {
            get { return Property("Item2"); }
        }

        [DispId(11)]
        public ClrObject Item2_
        {
            get { return ClrUtils.AsClrObject(Property("Item2")); }
        }

        [DispId(12)]
        public object Item3
        {
            get { return Property("Item3"); }
        }

        [DispId(13)]
        public ClrObject Item3_
        {
            get { return ClrUtils.AsClrObject(Property("Item3")); }
        }

        [DispId(14)]
        public object Item4
        {
            get { return Property("Item4"); }
        }

        [DispId(15)]
        public ClrObject Item4_
        {
            get { return ClrUtils.AsClrObject(Property("Item4")); }
        }

        [DispId(16)]
        public object Item5
        {
            get { return Property("Item5"); }
        }

        [DispId(17)]
        public ClrObject Item5_
        {
            get { return ClrUtils.AsClrObject(Property("Item5")); }
        }

        [DispId(18)]
        public object Item6
        {
            get { return Property("Item6"); }
        }

        [DispId(19)]
        public ClrObject Item6_
        {
            get { return ClrUtils.AsClrObject(Property("Item6")); }
        }

        [DispId(20)]
        public object Item7
        {
            get { return Property("Item7"); }
        }

        [DispId(21)]
        public ClrObject Item7_
        {
            get { return ClrUtils.AsClrObject(Property("Item7")); }
        }

        [DispId(22)]
        public object Rest
        {
            get { return Property("Rest"); }
        }

        [DispId(23)]
        public ClrObject Rest_
        {
            get { return ClrUtils.AsClrObject(Property("Rest")); }
        }

        [DispId(24)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(25)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(26)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(27)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(28)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(29)]
        public System.Collections.IStructuralEquatable AsIStructuralEquatable()
        {
            return (System.Collections.IStructuralEquatable)_instance.Unwrap();
        }

        [DispId(30)]
        public System.Collections.IStructuralComparable AsIStructuralComparable()
        {
            return (System.Collections.IStructuralComparable)_instance.Unwrap();
        }

        [DispId(31)]
        public System.IComparable AsIComparable()
        {
            return (System.IComparable)_instance.Unwrap();
        }

        [DispId(32)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericTuple8));
        }

        [DispId(33)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(34)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(35)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
