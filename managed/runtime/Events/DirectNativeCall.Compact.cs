using System.Reflection;
using System.Reflection.Emit;

namespace VURurOrodozi
{
    internal static partial class DirectNativeCall
    {
        /// <summary>The function a compact direct-route delegate calls (the delegate's target).</summary>
        internal sealed class NativeFunction
        {
            internal readonly System.IntPtr Function;

            internal NativeFunction(System.IntPtr function)
            {
                Function = function;
            }
        }

        private const int CompactArguments = 4;

        private static readonly FieldInfo s_function = typeof(NativeFunction).GetField("Function", BindingFlags.Instance | BindingFlags.NonPublic);
        private static readonly MethodInfo s_callSmall = Method(typeof(NativeCallbacks), "CallDirectSmall");
        private static readonly MethodInfo s_throwNative = Method(typeof(NativeCallbacks), "ThrowNativeException");

        /// <summary>
        /// The common case compiled straight to the trampoline: up to four integer-class parameters by
        /// value and an integer-class result or none. Null when the handler is not of that kind.
        /// </summary>
        private static System.Delegate CreateCompact(System.Type handlerType, System.IntPtr function)
        {
            MethodInfo invoke = handlerType.GetMethod("Invoke");
            ParameterInfo[] parameters = invoke.GetParameters();
            if (parameters.Length > CompactArguments)
                return null;
            var types = new System.Type[parameters.Length + 1];
            types[0] = typeof(NativeFunction);
            for (int i = 0; i < parameters.Length; i++)
            {
                System.Type type = parameters[i].ParameterType;
                if (!IsCompact(type))
                    return null;
                types[i + 1] = type;
            }
            System.Type result = invoke.ReturnType;
            if (result != typeof(void) && !IsCompact(result))
                return null;

            var method = new DynamicMethod("DirectNativeCall", result, types, typeof(DirectNativeCall), true);
            ILGenerator il = method.GetILGenerator();
            LocalBuilder status = il.DeclareLocal(typeof(int));
            LocalBuilder raw = il.DeclareLocal(typeof(long));
            il.Emit(OpCodes.Ldarg_0);
            il.Emit(OpCodes.Ldfld, s_function);
            for (int i = 0; i < CompactArguments; i++)
            {
                if (i < parameters.Length)
                {
                    il.Emit(OpCodes.Ldarg, (short)(i + 1));
                    il.Emit(IsUnsigned(parameters[i].ParameterType) ? OpCodes.Conv_U8 : OpCodes.Conv_I8);
                }
                else
                {
                    il.Emit(OpCodes.Ldc_I8, 0L);
                }
            }
            il.Emit(OpCodes.Ldloca_S, status);
            il.Emit(OpCodes.Call, s_callSmall);
            il.Emit(OpCodes.Stloc, raw);
            Label returned = il.DefineLabel();
            il.Emit(OpCodes.Ldloc, status);
            il.Emit(OpCodes.Brfalse_S, returned);
            il.Emit(OpCodes.Call, s_throwNative);
            il.MarkLabel(returned);
            if (result != typeof(void))
            {
                il.Emit(OpCodes.Ldloc, raw);
                EmitNarrowing(il, result);
            }
            il.Emit(OpCodes.Ret);
            return method.CreateDelegate(handlerType, new NativeFunction(function));
        }

        private static bool IsCompact(System.Type type)
        {
            if (type.IsByRef || type.IsPointer)
                return false;
            if (type.IsEnum)
                return true;
            if (type == typeof(System.IntPtr) || type == typeof(System.UIntPtr))
                return true;
            switch (System.Type.GetTypeCode(type))
            {
                case System.TypeCode.Boolean:
                case System.TypeCode.Char:
                case System.TypeCode.SByte:
                case System.TypeCode.Byte:
                case System.TypeCode.Int16:
                case System.TypeCode.UInt16:
                case System.TypeCode.Int32:
                case System.TypeCode.UInt32:
                case System.TypeCode.Int64:
                case System.TypeCode.UInt64:
                    return true;
                default:
                    return false;
            }
        }

        private static bool IsUnsigned(System.Type type)
        {
            if (type.IsEnum)
                type = System.Enum.GetUnderlyingType(type);
            if (type == typeof(System.UIntPtr))
                return true;
            switch (System.Type.GetTypeCode(type))
            {
                case System.TypeCode.Boolean:
                case System.TypeCode.Char:
                case System.TypeCode.Byte:
                case System.TypeCode.UInt16:
                case System.TypeCode.UInt32:
                case System.TypeCode.UInt64:
                    return true;
                default:
                    return false;
            }
        }

        // The value of the result register narrowed to the result type (a bool is its low byte).
        private static void EmitNarrowing(ILGenerator il, System.Type type)
        {
            if (type.IsEnum)
                type = System.Enum.GetUnderlyingType(type);
            if (type == typeof(System.IntPtr))
            {
                il.Emit(OpCodes.Conv_I);
                return;
            }
            if (type == typeof(System.UIntPtr))
            {
                il.Emit(OpCodes.Conv_U);
                return;
            }
            switch (System.Type.GetTypeCode(type))
            {
                case System.TypeCode.Boolean:
                    il.Emit(OpCodes.Ldc_I8, 0xFFL);
                    il.Emit(OpCodes.And);
                    il.Emit(OpCodes.Ldc_I8, 0L);
                    il.Emit(OpCodes.Cgt_Un);
                    break;
                case System.TypeCode.SByte:
                    il.Emit(OpCodes.Conv_I1);
                    break;
                case System.TypeCode.Byte:
                    il.Emit(OpCodes.Conv_U1);
                    break;
                case System.TypeCode.Int16:
                    il.Emit(OpCodes.Conv_I2);
                    break;
                case System.TypeCode.Char:
                case System.TypeCode.UInt16:
                    il.Emit(OpCodes.Conv_U2);
                    break;
                case System.TypeCode.Int32:
                    il.Emit(OpCodes.Conv_I4);
                    break;
                case System.TypeCode.UInt32:
                    il.Emit(OpCodes.Conv_U4);
                    break;
            }
        }
    }
}
