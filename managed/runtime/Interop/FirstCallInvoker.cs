using System.Reflection;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// A member's first call by reflection instead of a compiled invoker: compiling one costs a dynamic
    /// method, its IL and a JIT run (milliseconds for the first one of a process, which is on the start-up
    /// path), and most members of a class are called once or never. Only members whose first call is
    /// surely the same either way qualify: an instance method of a class, every parameter a number or a
    /// boolean taken by value, no result or one the compiled invoker writes by a typed writer (a number,
    /// a string, a date, a decimal). An argument that is not of its parameter's own VARTYPE, or missing,
    /// takes the compiled invoker. Members that return objects are left out: a member that makes an
    /// object and is first run through reflection makes every later object slower to wrap once a
    /// million wrappers are alive (wrapper_bench), for reasons inside the runtime.
    /// </summary>
    internal sealed unsafe class FirstCallInvoker
    {
        private readonly DispatchCallable m_callable;
        private readonly MethodInfo m_method;
        private readonly ushort[] m_varTypes;
        private readonly System.TypeCode[] m_codes;
        private readonly System.TypeCode m_result;
        private readonly bool m_void;

        private FirstCallInvoker(DispatchCallable callable, MethodInfo method, ushort[] varTypes,
                                 System.TypeCode[] codes)
        {
            m_callable = callable;
            m_method = method;
            m_varTypes = varTypes;
            m_codes = codes;
            System.Type result = method.ReturnType;
            m_void = result == typeof(void);
            m_result = System.Type.GetTypeCode(result);
        }

        /// <summary>The first-call invoker of <paramref name="callable"/>; null when it does not qualify.</summary>
        public static DispatchInvoker For(DispatchCallable callable)
        {
            var method = callable.Member as MethodInfo;
            if (method == null || method.IsStatic || callable.HasParamArray)
            {
                return null;
            }
            System.Type declaring = method.DeclaringType;
            System.Type result = method.ReturnType;
            if (declaring == null || declaring.IsValueType || result.IsEnum ||
                (result != typeof(void) && !IsTypedResult(result)))
            {
                return null;
            }
            ParameterInfo[] parameters = callable.Parameters;
            var varTypes = new ushort[parameters.Length];
            var codes = new System.TypeCode[parameters.Length];
            for (int i = 0; i < parameters.Length; i++)
            {
                System.Type type = parameters[i].ParameterType;
                if (type.IsByRef || type.IsEnum || parameters[i].IsOptional)
                {
                    return null;
                }
                codes[i] = System.Type.GetTypeCode(type);
                varTypes[i] = DirectVarType(codes[i]);
                if (varTypes[i] == 0)
                {
                    return null;
                }
            }
            return new FirstCallInvoker(callable, method, varTypes, codes).Invoke;
        }

        /// <summary>The VARTYPE whose value the compiled invoker loads straight into a parameter; 0 for others.</summary>
        private static ushort DirectVarType(System.TypeCode code)
        {
            switch (code)
            {
                case System.TypeCode.Int32: return VarType.I4;
                case System.TypeCode.UInt32: return VarType.UI4;
                case System.TypeCode.Int64: return VarType.I8;
                case System.TypeCode.UInt64: return VarType.UI8;
                case System.TypeCode.Int16: return VarType.I2;
                case System.TypeCode.UInt16: return VarType.UI2;
                case System.TypeCode.SByte: return VarType.I1;
                case System.TypeCode.Byte: return VarType.UI1;
                case System.TypeCode.Single: return VarType.R4;
                case System.TypeCode.Double: return VarType.R8;
                case System.TypeCode.Boolean: return VarType.Bool;
                default: return 0;
            }
        }

        /// <summary>Whether the compiled invoker writes a result of this declared type by a typed writer.</summary>
        private static bool IsTypedResult(System.Type type)
        {
            if (type == typeof(System.IntPtr) || type == typeof(System.UIntPtr))
            {
                return true;
            }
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
                case System.TypeCode.Single:
                case System.TypeCode.Double:
                case System.TypeCode.Decimal:
                case System.TypeCode.DateTime:
                case System.TypeCode.String:
                    return true;
                default:
                    return false;
            }
        }

        private static object Load(Variant* v, System.TypeCode code)
        {
            switch (code)
            {
                case System.TypeCode.Int32: return v->lVal;
                case System.TypeCode.UInt32: return v->ulVal;
                case System.TypeCode.Int64: return v->llVal;
                case System.TypeCode.UInt64: return v->ullVal;
                case System.TypeCode.Int16: return v->iVal;
                case System.TypeCode.UInt16: return v->uiVal;
                case System.TypeCode.SByte: return v->cVal;
                case System.TypeCode.Byte: return v->bVal;
                case System.TypeCode.Single: return v->fltVal;
                case System.TypeCode.Double: return v->dblVal;
                default: return v->iVal != 0;
            }
        }

        private void Invoke(object target, Variant* args, int count, Variant* result)
        {
            int length = m_varTypes.Length;
            bool direct = count == length && m_method.DeclaringType.IsInstanceOfType(target);
            for (int i = 0; direct && i < length; i++)
            {
                direct = args[count - 1 - i].vt == m_varTypes[i];
            }
            if (!direct)
            {
                // Conversions, missing arguments and their errors: exactly as compiled.
                m_callable.CompiledInvoker(target, args, count, result);
                return;
            }
            object[] values = length == 0 ? null : new object[length];
            for (int i = 0; i < length; i++)
            {
                values[i] = Load(args + (count - 1 - i), m_codes[i]);
            }
            object value;
            try
            {
                value = m_method.Invoke(target, values);
            }
            catch (TargetInvocationException e)
            {
                // The runtime's own wrapper: the caller sees what the member threw, as from a compiled call.
                System.Exception thrown = e.InnerException ?? e;
                // Its source is read from the innermost frame: fixed now, before the rethrow adds frames.
                PinSource(thrown);
                System.Runtime.ExceptionServices.ExceptionDispatchInfo.Capture(thrown).Throw();
                throw;
            }
            if (!m_void)
            {
                WriteResult(result, value);
            }
        }

        private static void PinSource(System.Exception exception)
        {
            try
            {
                exception.Source = exception.Source;
            }
            catch (System.Exception)
            {
                // No source to read; the caller's report falls back on the exception's type.
            }
        }

        /// <summary>The result as the compiled invoker's typed writer for the declared type writes it.</summary>
        private void WriteResult(Variant* r, object value)
        {
            if (value is System.IntPtr)
            {
                VariantWriter.WriteIntPtr(r, (System.IntPtr)value);
                return;
            }
            if (value is System.UIntPtr)
            {
                VariantWriter.WriteUIntPtr(r, (System.UIntPtr)value);
                return;
            }
            switch (m_result)
            {
                case System.TypeCode.Boolean: VariantWriter.WriteBoolean(r, (bool)value); break;
                case System.TypeCode.Char: VariantWriter.WriteChar(r, (char)value); break;
                case System.TypeCode.SByte: VariantWriter.WriteSByte(r, (sbyte)value); break;
                case System.TypeCode.Byte: VariantWriter.WriteByte(r, (byte)value); break;
                case System.TypeCode.Int16: VariantWriter.WriteInt16(r, (short)value); break;
                case System.TypeCode.UInt16: VariantWriter.WriteUInt16(r, (ushort)value); break;
                case System.TypeCode.Int32: VariantWriter.WriteInt32(r, (int)value); break;
                case System.TypeCode.UInt32: VariantWriter.WriteUInt32(r, (uint)value); break;
                case System.TypeCode.Int64: VariantWriter.WriteInt64(r, (long)value); break;
                case System.TypeCode.UInt64: VariantWriter.WriteUInt64(r, (ulong)value); break;
                case System.TypeCode.Single: VariantWriter.WriteSingle(r, (float)value); break;
                case System.TypeCode.Double: VariantWriter.WriteDouble(r, (double)value); break;
                case System.TypeCode.Decimal: VariantWriter.WriteDecimal(r, (decimal)value); break;
                case System.TypeCode.DateTime: VariantWriter.WriteDateTime(r, (System.DateTime)value); break;
                default: VariantWriter.WriteString(r, (string)value); break;
            }
        }
    }
}
