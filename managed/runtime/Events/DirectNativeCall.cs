using System.Collections.Generic;
using System.Linq.Expressions;
using System.Reflection;
using VURurOrodozi.Common;
using VURurOrodozi.Interop;

namespace VURurOrodozi
{
    /// <summary>
    /// The direct route: a compiled delegate of an event's own handler type that calls a native function
    /// with the handler's own signature, in the System V x86-64 C convention.
    /// </summary>
    /// <remarks>
    /// How each handler parameter reaches the native function:
    /// integers, characters, enumerations (their underlying integer), IntPtr and UIntPtr by value;
    /// bool as a C++ bool (0 or 1); double and float by value; a string as a BSTR, and any other
    /// reference type or structure as one of our IDispatch pointers (a boxed copy for a structure), both
    /// borrowed for the call and freed by the bridge after it; a by-reference parameter of one of the
    /// by-value kinds as the address of an eight-byte slot holding the value, read back after the call.
    /// The result: the by-value kinds as returned; a string as a BSTR and an object as an interface
    /// pointer, both owned by the bridge once returned. Other parameter and result kinds are refused
    /// when the handler is registered.
    /// </remarks>
    internal static partial class DirectNativeCall
    {
        internal const string sCannotCarry =
            "The native function cannot be attached directly to an event of type {0}: {1}. " +
            "Register it with RegisterEventCallBack, which calls every handler type.";

        private enum Kind
        {
            Integer,
            Boolean,
            Double,
            Single,
            String,
            Object,
        }

        private static readonly MethodInfo s_small = Method(typeof(NativeCallbacks), "Small");
        private static readonly MethodInfo s_wide = Method(typeof(NativeCallbacks), "Wide");
        private static readonly MethodInfo s_wideVector = Method(typeof(NativeCallbacks), "WideVector");
        private static readonly MethodInfo s_vectorOfSingle = Method(typeof(DirectNativeCall), "VectorOfSingle");
        private static readonly MethodInfo s_singleOfVector = Method(typeof(DirectNativeCall), "SingleOfVector");
        private static readonly MethodInfo s_allocString = Method(typeof(DirectNativeCall), "AllocString");
        private static readonly MethodInfo s_freeString = Method(typeof(DirectNativeCall), "FreeString");
        private static readonly MethodInfo s_takeString = Method(typeof(DirectNativeCall), "TakeString");
        private static readonly MethodInfo s_dispatchOf = Method(typeof(DirectNativeCall), "DispatchOf");
        private static readonly MethodInfo s_release = Method(typeof(DirectNativeCall), "Release");
        private static readonly MethodInfo s_takeObject = Method(typeof(DirectNativeCall), "TakeObject");
        private static readonly MethodInfo s_allocSlot = Method(typeof(DirectNativeCall), "AllocSlot");
        private static readonly MethodInfo s_freeSlot = Method(typeof(DirectNativeCall), "FreeSlot");
        private static readonly MethodInfo s_readSlot = Method(typeof(DirectNativeCall), "ReadSlot");
        private static readonly MethodInfo s_readVectorSlot = Method(typeof(DirectNativeCall), "ReadVectorSlot");
        private static readonly MethodInfo s_writeSlot = Method(typeof(DirectNativeCall), "WriteSlot");
        private static readonly MethodInfo s_writeVectorSlot = Method(typeof(DirectNativeCall), "WriteVectorSlot");
        private static readonly MethodInfo s_doubleBits = typeof(System.BitConverter).GetMethod("DoubleToInt64Bits");

        private static MethodInfo Method(System.Type type, string name)
        {
            return type.GetMethod(name, BindingFlags.Static | BindingFlags.NonPublic | BindingFlags.Public);
        }

        /// <summary>A delegate of <paramref name="handlerType"/> calling the function; refuses what the rule cannot carry.</summary>
        internal static System.Delegate Create(System.Type handlerType, System.IntPtr function)
        {
            System.Delegate compact = CreateCompact(handlerType, function);
            if (compact != null)
                return compact;
            MethodInfo invoke = handlerType.GetMethod("Invoke");
            ParameterInfo[] parameters = invoke.GetParameters();
            var lambdaParameters = new ParameterExpression[parameters.Length];
            var integers = new List<Expression>();
            var vectors = new List<Expression>();
            var stack = new List<Expression>();
            var temporaries = new List<ParameterExpression>();
            var setup = new List<Expression>();
            var cleanup = new List<Expression>();
            var readBack = new List<Expression>();
            for (int i = 0; i < parameters.Length; i++)
            {
                System.Type type = parameters[i].ParameterType;
                ParameterExpression parameter = Expression.Parameter(type, parameters[i].Name);
                lambdaParameters[i] = parameter;
                bool byReference = type.IsByRef;
                System.Type valueType = byReference ? type.GetElementType() : type;
                Kind kind = KindOf(handlerType, valueType, "parameter '" + parameters[i].Name + "'");
                Expression value;
                bool isVector;
                if (byReference)
                {
                    if (kind == Kind.String || kind == Kind.Object)
                        throw Refused(handlerType, "parameter '" + parameters[i].Name + "' is passed by reference");
                    ParameterExpression slot = Expression.Variable(typeof(System.IntPtr), "slot" + i);
                    temporaries.Add(slot);
                    setup.Add(Expression.Assign(slot, Expression.Call(s_allocSlot)));
                    setup.Add(StoreInSlot(slot, parameter, kind));
                    cleanup.Add(Expression.Call(s_freeSlot, slot));
                    readBack.Add(Expression.Assign(parameter, LoadFromSlot(slot, valueType, kind)));
                    value = Expression.Convert(slot, typeof(long));
                    isVector = false;
                }
                else
                {
                    value = ArgumentOf(parameter, valueType, kind, i, temporaries, setup, cleanup);
                    isVector = kind == Kind.Double || kind == Kind.Single;
                }
                List<Expression> target = isVector ? vectors : integers;
                int limit = isVector ? NativeCallbacks.VectorRegisters : NativeCallbacks.IntegerRegisters;
                if (target.Count < limit)
                    target.Add(value);
                else
                    stack.Add(isVector ? Expression.Call(s_doubleBits, value) : value);
            }
            if (stack.Count > NativeCallbacks.StackSlots)
                throw Refused(handlerType, "it has more parameters than fit in registers and " +
                                               NativeCallbacks.StackSlots + " stack slots");
            System.Type resultType = invoke.ReturnType;
            Kind resultKind = resultType == typeof(void) ? Kind.Integer : KindOf(handlerType, resultType, "the result");
            if (resultType.IsValueType && resultKind == Kind.Object)
                throw Refused(handlerType, "its result is a structure");
            bool vectorResult = resultKind == Kind.Double || resultKind == Kind.Single;

            Expression pointer = Expression.Constant(function);
            Expression call;
            if (vectors.Count == 0 && stack.Count == 0 && integers.Count <= 4 && !vectorResult)
            {
                var small = new Expression[5];
                small[0] = pointer;
                for (int i = 0; i < 4; i++)
                    small[i + 1] = i < integers.Count ? integers[i] : Expression.Constant(0L);
                call = Expression.Call(s_small, small);
            }
            else
            {
                Expression integerArray = Expression.NewArrayInit(typeof(long), Padded(integers, NativeCallbacks.IntegerRegisters, Expression.Constant(0L)));
                Expression vectorArray = Expression.NewArrayInit(typeof(double), Padded(vectors, NativeCallbacks.VectorRegisters, Expression.Constant(0.0)));
                Expression stackArray = stack.Count == 0
                    ? (Expression)Expression.Constant(null, typeof(long[]))
                    : Expression.NewArrayInit(typeof(long), Padded(stack, NativeCallbacks.StackSlots, Expression.Constant(0L)));
                call = Expression.Call(vectorResult ? s_wideVector : s_wide, pointer, integerArray, vectorArray, stackArray,
                                       Expression.Constant(stack.Count));
            }

            ParameterExpression result = Expression.Variable(call.Type, "result");
            var body = new List<Expression>(setup);
            body.Add(Expression.Assign(result, call));
            body.AddRange(readBack);
            Expression work = Expression.Block(typeof(void), body);
            if (cleanup.Count > 0)
                work = Expression.TryFinally(work, Expression.Block(typeof(void), cleanup));
            var variables = new List<ParameterExpression>(temporaries) { result };
            var all = new List<Expression> { work };
            if (resultType != typeof(void))
                all.Add(ResultOf(result, resultType, resultKind));
            Expression block = Expression.Block(resultType, variables, all);
            return Expression.Lambda(handlerType, block, lambdaParameters).Compile();
        }

        private static IEnumerable<Expression> Padded(List<Expression> values, int length, Expression filler)
        {
            for (int i = 0; i < length; i++)
                yield return i < values.Count ? values[i] : filler;
        }

        private static System.Exception Refused(System.Type handlerType, string reason)
        {
            return new System.ArgumentException(string.Format(sCannotCarry, handlerType, reason));
        }

        private static Kind KindOf(System.Type handlerType, System.Type type, string what)
        {
            if (type.IsPointer || type.IsByRef)
                throw Refused(handlerType, what + " is of the pointer type " + type);
            if (type.IsGenericParameter || type.ContainsGenericParameters)
                throw Refused(handlerType, what + " has an open generic type");
            if (type.IsEnum)
                return Kind.Integer;
            switch (System.Type.GetTypeCode(type))
            {
                case System.TypeCode.Boolean:
                    return Kind.Boolean;
                case System.TypeCode.Char:
                case System.TypeCode.SByte:
                case System.TypeCode.Byte:
                case System.TypeCode.Int16:
                case System.TypeCode.UInt16:
                case System.TypeCode.Int32:
                case System.TypeCode.UInt32:
                case System.TypeCode.Int64:
                case System.TypeCode.UInt64:
                    return Kind.Integer;
                case System.TypeCode.Double:
                    return Kind.Double;
                case System.TypeCode.Single:
                    return Kind.Single;
                case System.TypeCode.String:
                    return Kind.String;
            }
            if (type == typeof(System.IntPtr) || type == typeof(System.UIntPtr))
                return Kind.Integer;
            return Kind.Object;
        }

        private static Expression ArgumentOf(ParameterExpression parameter, System.Type type, Kind kind, int index,
                                             List<ParameterExpression> temporaries, List<Expression> setup,
                                             List<Expression> cleanup)
        {
            switch (kind)
            {
                case Kind.Boolean:
                    return Expression.Condition(parameter, Expression.Constant(1L), Expression.Constant(0L));
                case Kind.Integer:
                    return AsInteger(parameter, type);
                case Kind.Double:
                    return parameter;
                case Kind.Single:
                    return Expression.Call(s_vectorOfSingle, parameter);
            }
            ParameterExpression temporary = Expression.Variable(typeof(long), "pointer" + index);
            temporaries.Add(temporary);
            if (kind == Kind.String)
            {
                setup.Add(Expression.Assign(temporary, Expression.Call(s_allocString, parameter)));
                cleanup.Add(Expression.Call(s_freeString, temporary));
            }
            else
            {
                setup.Add(Expression.Assign(temporary, Expression.Call(s_dispatchOf, Expression.Convert(parameter, typeof(object)))));
                cleanup.Add(Expression.Call(s_release, temporary));
            }
            return temporary;
        }

        private static Expression AsInteger(Expression value, System.Type type)
        {
            if (type.IsEnum)
                value = Expression.Convert(value, System.Enum.GetUnderlyingType(type));
            if (value.Type == typeof(System.IntPtr))
                return Expression.Convert(value, typeof(long));
            if (value.Type == typeof(System.UIntPtr))
                return Expression.Convert(Expression.Convert(value, typeof(ulong)), typeof(long));
            return Expression.Convert(value, typeof(long));
        }

        private static Expression FromInteger(Expression raw, System.Type type)
        {
            System.Type plain = type.IsEnum ? System.Enum.GetUnderlyingType(type) : type;
            Expression value;
            if (plain == typeof(System.UIntPtr))
                value = Expression.Convert(Expression.Convert(raw, typeof(ulong)), plain);
            else
                value = Expression.Convert(raw, plain);
            return plain == type ? value : Expression.Convert(value, type);
        }

        private static Expression StoreInSlot(ParameterExpression slot, ParameterExpression parameter, Kind kind)
        {
            switch (kind)
            {
                case Kind.Boolean:
                    return Expression.Call(s_writeSlot, slot, Expression.Condition(parameter, Expression.Constant(1L), Expression.Constant(0L)));
                case Kind.Double:
                    return Expression.Call(s_writeVectorSlot, slot, parameter);
                case Kind.Single:
                    return Expression.Call(s_writeVectorSlot, slot, Expression.Call(s_vectorOfSingle, parameter));
                default:
                    return Expression.Call(s_writeSlot, slot, AsInteger(parameter, parameter.Type));
            }
        }

        private static Expression LoadFromSlot(ParameterExpression slot, System.Type type, Kind kind)
        {
            switch (kind)
            {
                case Kind.Boolean:
                    return Expression.NotEqual(Expression.And(Expression.Call(s_readSlot, slot), Expression.Constant(0xFFL)), Expression.Constant(0L));
                case Kind.Double:
                    return Expression.Call(s_readVectorSlot, slot);
                case Kind.Single:
                    return Expression.Call(s_singleOfVector, Expression.Call(s_readVectorSlot, slot));
                default:
                    return FromInteger(Expression.Call(s_readSlot, slot), type);
            }
        }

        private static Expression ResultOf(ParameterExpression raw, System.Type type, Kind kind)
        {
            switch (kind)
            {
                case Kind.Boolean:
                    return Expression.NotEqual(Expression.And(raw, Expression.Constant(0xFFL)), Expression.Constant(0L));
                case Kind.Double:
                    return raw;
                case Kind.Single:
                    return Expression.Call(s_singleOfVector, raw);
                case Kind.String:
                    return Expression.Call(s_takeString, raw);
                case Kind.Object:
                    return Expression.Convert(Expression.Call(s_takeObject, raw, Expression.Constant(type, typeof(System.Type))), type);
                default:
                    return FromInteger(raw, type);
            }
        }

        // A float travels in the low half of its vector register.
        private static unsafe double VectorOfSingle(float value)
        {
            long bits = (uint)*(int*)&value;
            return System.BitConverter.Int64BitsToDouble(bits);
        }

        private static unsafe float SingleOfVector(double register)
        {
            int bits = (int)System.BitConverter.DoubleToInt64Bits(register);
            return *(float*)&bits;
        }

        private static long AllocString(string value)
        {
            return value == null ? 0 : VariantWriter.AllocBstr(value).ToInt64();
        }

        private static void FreeString(long bstr)
        {
            if (bstr != 0)
                NativeMethods.SysFreeString(new System.IntPtr(bstr));
        }

        private static unsafe string TakeString(long bstr)
        {
            if (bstr == 0)
                return null;
            var pointer = new System.IntPtr(bstr);
            try
            {
                return new string((char*)pointer, 0, (int)NativeMethods.SysStringLen(pointer));
            }
            finally
            {
                NativeMethods.SysFreeString(pointer);
            }
        }

        private static long DispatchOf(object value)
        {
            return ComBridge.GetIDispatchForObject(value).ToInt64();
        }

        private static void Release(long pointer)
        {
            NativeProxyFunction.ReleaseOwn(new System.IntPtr(pointer));
        }

        private static object TakeObject(long pointer, System.Type type)
        {
            ClrObject value = NativeProxyFunction.TakeResult(new System.IntPtr(pointer));
            return ReferenceEquals(value, null) ? null : ClrUtils.Cast(value.Unwrap(), type);
        }

        private static System.IntPtr AllocSlot()
        {
            return System.Runtime.InteropServices.Marshal.AllocHGlobal(sizeof(long));
        }

        private static void FreeSlot(System.IntPtr slot)
        {
            System.Runtime.InteropServices.Marshal.FreeHGlobal(slot);
        }

        private static unsafe long ReadSlot(System.IntPtr slot)
        {
            return *(long*)slot;
        }

        private static unsafe double ReadVectorSlot(System.IntPtr slot)
        {
            return *(double*)slot;
        }

        private static unsafe void WriteSlot(System.IntPtr slot, long value)
        {
            *(long*)slot = value;
        }

        private static unsafe void WriteVectorSlot(System.IntPtr slot, double value)
        {
            *(double*)slot = value;
        }
    }
}
