using System.Collections.Generic;
using System.Reflection;
using System.Reflection.Emit;
using System.Runtime.InteropServices;
using System.Threading;
using VURurOrodozi.DynamicLinq.Parser;

namespace VURurOrodozi.DynamicLinq.Common
{
    /// <summary>
    /// Generates, once per property list, the class that projections with <c>new(...)</c> create, and keeps
    /// it for the life of the process.
    /// </summary>
    /// <remarks>
    /// Lookups hold the shared side of one process-wide reader-writer lock. On a miss the caller takes the
    /// exclusive side, where it searches again and only then generates and inserts the class, so two threads
    /// asking for the same new signature get one class. The exclusive side holds nothing but that re-check,
    /// the generation and the insert: the signature (and its hash) is made before any lock is taken. The
    /// counter and the dynamic module are touched only on the exclusive side. Waits are unbounded.
    /// </remarks>
    public sealed class ClassFactory
    {
        public static readonly ClassFactory Instance = new ClassFactory();

        private readonly ModuleBuilder _module;
        private readonly Dictionary<Signature, System.Type> _classes = new Dictionary<Signature, System.Type>();
        private readonly ReaderWriterLockSlim _lock = new ReaderWriterLockSlim(LockRecursionPolicy.NoRecursion);
        private int _classCount;

        private ClassFactory()
        {
            var name = new AssemblyName("DynamicClasses");
            AssemblyBuilder assembly = System.AppDomain.CurrentDomain.DefineDynamicAssembly(name, AssemblyBuilderAccess.Run);
            _module = assembly.DefineDynamicModule("Module");
        }

        /// <summary>The generated class for the properties in this order; the same list always gives the same class.</summary>
        [DispId(0)]
        public System.Type GetDynamicClass(IEnumerable<ClrDynamicProperty> properties)
        {
            var signature = new Signature(properties);
            System.Type type;
            _lock.EnterReadLock();
            try
            {
                if (_classes.TryGetValue(signature, out type))
                    return type;
            }
            finally
            {
                _lock.ExitReadLock();
            }
            _lock.EnterWriteLock();
            try
            {
                if (!_classes.TryGetValue(signature, out type))
                {
                    type = CreateDynamicClass(signature.Properties);
                    _classes.Add(signature, type);
                }
                return type;
            }
            finally
            {
                _lock.ExitWriteLock();
            }
        }

        private System.Type CreateDynamicClass(ClrDynamicProperty[] properties)
        {
            string typeName = "DynamicClass" + (_classCount + 1).ToString(System.Globalization.CultureInfo.InvariantCulture);
            TypeBuilder tb = _module.DefineType(typeName, TypeAttributes.Class | TypeAttributes.Public,
                                                typeof(ClrDynamicClass));
            FieldInfo[] fields = GenerateProperties(tb, properties);
            GenerateEquals(tb, fields);
            GenerateGetHashCode(tb, fields);
            System.Type result = tb.CreateType();
            _classCount++;
            return result;
        }

        private static FieldInfo[] GenerateProperties(TypeBuilder tb, ClrDynamicProperty[] properties)
        {
            const MethodAttributes accessorAttributes =
                MethodAttributes.Public | MethodAttributes.SpecialName | MethodAttributes.HideBySig;
            var fields = new FieldInfo[properties.Length];
            for (int i = 0; i < properties.Length; i++)
            {
                ClrDynamicProperty dp = properties[i];
                System.Type type = dp.PropertyType;
                FieldBuilder fb = tb.DefineField("_" + dp.Name, type, FieldAttributes.Private);
                PropertyBuilder pb = tb.DefineProperty(dp.Name, PropertyAttributes.HasDefault, type, null);
                MethodBuilder getter = tb.DefineMethod("get_" + dp.Name, accessorAttributes, type, System.Type.EmptyTypes);
                ILGenerator genGet = getter.GetILGenerator();
                genGet.Emit(OpCodes.Ldarg_0);
                genGet.Emit(OpCodes.Ldfld, fb);
                genGet.Emit(OpCodes.Ret);
                MethodBuilder setter = tb.DefineMethod("set_" + dp.Name, accessorAttributes, null, new[] { type });
                ILGenerator genSet = setter.GetILGenerator();
                genSet.Emit(OpCodes.Ldarg_0);
                genSet.Emit(OpCodes.Ldarg_1);
                genSet.Emit(OpCodes.Stfld, fb);
                genSet.Emit(OpCodes.Ret);
                pb.SetGetMethod(getter);
                pb.SetSetMethod(setter);
                fields[i] = fb;
            }
            return fields;
        }

        private static void GenerateEquals(TypeBuilder tb, FieldInfo[] fields)
        {
            MethodBuilder mb = tb.DefineMethod("Equals",
                                               MethodAttributes.Public | MethodAttributes.ReuseSlot |
                                               MethodAttributes.Virtual | MethodAttributes.HideBySig,
                                               typeof(bool), new[] { typeof(object) });
            ILGenerator gen = mb.GetILGenerator();
            LocalBuilder other = gen.DeclareLocal(tb);
            Label next = gen.DefineLabel();
            gen.Emit(OpCodes.Ldarg_1);
            gen.Emit(OpCodes.Isinst, tb);
            gen.Emit(OpCodes.Stloc, other);
            gen.Emit(OpCodes.Ldloc, other);
            gen.Emit(OpCodes.Brtrue_S, next);
            gen.Emit(OpCodes.Ldc_I4_0);
            gen.Emit(OpCodes.Ret);
            gen.MarkLabel(next);
            foreach (FieldInfo field in fields)
            {
                System.Type ft = field.FieldType;
                System.Type ct = typeof(EqualityComparer<>).MakeGenericType(ft);
                next = gen.DefineLabel();
                gen.EmitCall(OpCodes.Call, ct.GetMethod("get_Default"), null);
                gen.Emit(OpCodes.Ldarg_0);
                gen.Emit(OpCodes.Ldfld, field);
                gen.Emit(OpCodes.Ldloc, other);
                gen.Emit(OpCodes.Ldfld, field);
                gen.EmitCall(OpCodes.Callvirt, ct.GetMethod("Equals", new[] { ft, ft }), null);
                gen.Emit(OpCodes.Brtrue_S, next);
                gen.Emit(OpCodes.Ldc_I4_0);
                gen.Emit(OpCodes.Ret);
                gen.MarkLabel(next);
            }
            gen.Emit(OpCodes.Ldc_I4_1);
            gen.Emit(OpCodes.Ret);
        }

        private static void GenerateGetHashCode(TypeBuilder tb, FieldInfo[] fields)
        {
            MethodBuilder mb = tb.DefineMethod("GetHashCode",
                                               MethodAttributes.Public | MethodAttributes.ReuseSlot |
                                               MethodAttributes.Virtual | MethodAttributes.HideBySig,
                                               typeof(int), System.Type.EmptyTypes);
            ILGenerator gen = mb.GetILGenerator();
            gen.Emit(OpCodes.Ldc_I4_0);
            foreach (FieldInfo field in fields)
            {
                System.Type ft = field.FieldType;
                System.Type ct = typeof(EqualityComparer<>).MakeGenericType(ft);
                gen.EmitCall(OpCodes.Call, ct.GetMethod("get_Default"), null);
                gen.Emit(OpCodes.Ldarg_0);
                gen.Emit(OpCodes.Ldfld, field);
                gen.EmitCall(OpCodes.Callvirt, ct.GetMethod("GetHashCode", new[] { ft }), null);
                gen.Emit(OpCodes.Xor);
            }
            gen.Emit(OpCodes.Ret);
        }
    }
}
