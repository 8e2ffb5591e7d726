using System.Collections.Generic;
using System.Reflection;
using System.Reflection.Emit;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Compiles one invoker per callable: IL that reads each argument straight from its VARIANT into the
    /// parameter's type, calls the member directly and writes the result VARIANT, so a call allocates
    /// nothing beyond its result. Each argument is read by its parameter type's entry of the conversion
    /// table (<see cref="ArgumentConversion"/>), the same entry overload selection ranks by; the inline
    /// fast paths below only take what that reader would take the same way. Members taking a parameter
    /// array go through reflection instead.
    /// </summary>
    internal static unsafe class InvokerCompiler
    {
        private static readonly Dictionary<System.Type, MethodInfo> s_writers = Collect(typeof(VariantWriter), new[]
        {
            Pair(typeof(bool), "WriteBoolean"), Pair(typeof(sbyte), "WriteSByte"), Pair(typeof(byte), "WriteByte"),
            Pair(typeof(short), "WriteInt16"), Pair(typeof(ushort), "WriteUInt16"), Pair(typeof(int), "WriteInt32"),
            Pair(typeof(uint), "WriteUInt32"), Pair(typeof(long), "WriteInt64"), Pair(typeof(ulong), "WriteUInt64"),
            Pair(typeof(float), "WriteSingle"), Pair(typeof(double), "WriteDouble"),
            Pair(typeof(decimal), "WriteDecimal"), Pair(typeof(System.DateTime), "WriteDateTime"),
            Pair(typeof(char), "WriteChar"), Pair(typeof(string), "WriteString"),
            Pair(typeof(System.IntPtr), "WriteIntPtr"), Pair(typeof(System.UIntPtr), "WriteUIntPtr"),
            Pair(typeof(object), "WriteObject"),
        });

        private static readonly MethodInfo s_argumentAt = typeof(VariantReader).GetMethod("ArgumentAt");
        private static readonly MethodInfo s_requiredArgumentAt = typeof(InvokerCompiler).GetMethod(
            "RequiredArgumentAt", BindingFlags.Static | BindingFlags.NonPublic);
        private static readonly MethodInfo s_toType = typeof(VariantReader).GetMethod("ToType");
        private static readonly MethodInfo s_writeBack = typeof(VariantWriter).GetMethod("WriteBack");
        private static readonly MethodInfo s_bstrToString = typeof(VariantReader).GetMethod("BstrToString");
        private static readonly MethodInfo s_ownObjectForInterface = typeof(ComBridge).GetMethod(
            "OwnObjectForInterface", BindingFlags.Static | BindingFlags.NonPublic);

        private static KeyValuePair<System.Type, string> Pair(System.Type type, string name)
        {
            return new KeyValuePair<System.Type, string>(type, name);
        }

        private static Dictionary<System.Type, MethodInfo> Collect(System.Type owner, KeyValuePair<System.Type, string>[] pairs)
        {
            var map = new Dictionary<System.Type, MethodInfo>();
            foreach (var pair in pairs)
            {
                map.Add(pair.Key, owner.GetMethod(pair.Value, BindingFlags.Static | BindingFlags.Public));
            }
            return map;
        }

        /// <summary>The argument for a parameter that has no default: omitting it is an error at its place.</summary>
        private static Variant* RequiredArgumentAt(Variant* args, int count, int position)
        {
            Variant* v = VariantReader.ArgumentAt(args, count, position);
            if (v == null)
            {
                System.IntPtr at = position < count ? (System.IntPtr)(args + (count - 1 - position)) : System.IntPtr.Zero;
                throw new ArgumentConversionException(HResults.DISP_E_PARAMNOTFOUND, at);
            }
            return v;
        }

        public static DispatchInvoker Compile(DispatchCallable callable)
        {
            if (callable.HasParamArray)
            {
                return new ReflectionInvoker(callable).Invoke;
            }
            var constants = new List<object>();
            var method = new DynamicMethod(
                "Invoke_" + callable.Member.Name, typeof(void),
                new[] { typeof(object[]), typeof(object), typeof(Variant*), typeof(int), typeof(Variant*) },
                typeof(InvokerCompiler).Module, true);
            ILGenerator il = method.GetILGenerator();
            FieldInfo field = callable.Member as FieldInfo;
            if (field != null)
            {
                EmitTarget(il, field.DeclaringType);
                if (callable.IsFieldSetter)
                {
                    EmitArgument(il, constants, field.FieldType, 0, null);
                    il.Emit(OpCodes.Stfld, field);
                }
                else
                {
                    il.Emit(OpCodes.Ldfld, field);
                    EmitWriteResult(il, field.FieldType);
                }
                il.Emit(OpCodes.Ret);
            }
            else
            {
                EmitMethodCall(il, constants, (MethodInfo)callable.Member, callable.Parameters);
            }
            return (DispatchInvoker)method.CreateDelegate(typeof(DispatchInvoker), constants.ToArray());
        }

        private static void EmitTarget(ILGenerator il, System.Type declaringType)
        {
            il.Emit(OpCodes.Ldarg_1);
            if (declaringType.IsValueType)
            {
                il.Emit(OpCodes.Unbox, declaringType);
            }
            else
            {
                il.Emit(OpCodes.Castclass, declaringType);
            }
        }

        private static void EmitMethodCall(ILGenerator il, List<object> constants, MethodInfo target, ParameterInfo[] parameters)
        {
            if (!target.IsStatic)
            {
                EmitTarget(il, target.DeclaringType);
            }
            var byRefs = new List<KeyValuePair<LocalBuilder, LocalBuilder>>();
            for (int i = 0; i < parameters.Length; i++)
            {
                ParameterInfo parameter = parameters[i];
                System.Type type = parameter.ParameterType;
                if (type.IsByRef)
                {
                    System.Type element = type.GetElementType();
                    LocalBuilder argument = il.DeclareLocal(typeof(Variant*));
                    LocalBuilder value = il.DeclareLocal(element);
                    il.Emit(OpCodes.Ldarg_2);
                    il.Emit(OpCodes.Ldarg_3);
                    il.Emit(OpCodes.Ldc_I4, i);
                    il.Emit(OpCodes.Call, s_argumentAt);
                    il.Emit(OpCodes.Stloc, argument);
                    if (!(parameter.IsOut && !parameter.IsIn))
                    {
                        // A value to start from: the caller's, or the default when it was omitted.
                        Label omitted = il.DefineLabel();
                        Label done = il.DefineLabel();
                        il.Emit(OpCodes.Ldloc, argument);
                        il.Emit(OpCodes.Brfalse, omitted);
                        il.Emit(OpCodes.Ldloc, argument);
                        EmitRead(il, constants, element);
                        il.Emit(OpCodes.Stloc, value);
                        il.Emit(OpCodes.Br, done);
                        il.MarkLabel(omitted);
                        if (parameter.IsOptional)
                        {
                            EmitDefault(il, constants, parameter, element);
                            il.Emit(OpCodes.Stloc, value);
                        }
                        else
                        {
                            il.Emit(OpCodes.Ldarg_2);
                            il.Emit(OpCodes.Ldarg_3);
                            il.Emit(OpCodes.Ldc_I4, i);
                            il.Emit(OpCodes.Call, s_requiredArgumentAt);
                            il.Emit(OpCodes.Pop);
                        }
                        il.MarkLabel(done);
                    }
                    il.Emit(OpCodes.Ldloca, value);
                    byRefs.Add(new KeyValuePair<LocalBuilder, LocalBuilder>(argument, value));
                }
                else
                {
                    EmitArgument(il, constants, type, i, parameter.IsOptional ? parameter : null);
                }
            }
            il.Emit(target.IsVirtual && !target.DeclaringType.IsValueType ? OpCodes.Callvirt : OpCodes.Call, target);
            LocalBuilder result = null;
            if (target.ReturnType != typeof(void))
            {
                result = il.DeclareLocal(target.ReturnType);
                il.Emit(OpCodes.Stloc, result);
            }
            foreach (var byRef in byRefs)
            {
                il.Emit(OpCodes.Ldloc, byRef.Key);
                il.Emit(OpCodes.Ldloc, byRef.Value);
                if (byRef.Value.LocalType.IsValueType)
                {
                    il.Emit(OpCodes.Box, byRef.Value.LocalType);
                }
                il.Emit(OpCodes.Call, s_writeBack);
            }
            if (result != null)
            {
                il.Emit(OpCodes.Ldloc, result);
                EmitWriteResult(il, target.ReturnType);
            }
            il.Emit(OpCodes.Ret);
        }

        /// <summary>Pushes the value of positional argument <paramref name="position"/> as <paramref name="type"/>.</summary>
        private static void EmitArgument(ILGenerator il, List<object> constants, System.Type type, int position,
                                         ParameterInfo optional)
        {
            if (optional == null)
            {
                EmitRequiredArgument(il, constants, type, position);
                return;
            }
            EmitOptionalArgument(il, constants, type, position, optional);
        }

        /// <summary>
        /// The common case inline: an argument that is there and already of the parameter's own VARTYPE is
        /// loaded straight from the VARIANT; anything else goes through the reader.
        /// </summary>
        private static void EmitRequiredArgument(ILGenerator il, List<object> constants, System.Type type, int position)
        {
            DirectLoad direct;
            if (!s_directLoads.TryGetValue(type, out direct))
            {
                il.Emit(OpCodes.Ldarg_2);
                il.Emit(OpCodes.Ldarg_3);
                il.Emit(OpCodes.Ldc_I4, position);
                il.Emit(OpCodes.Call, s_requiredArgumentAt);
                EmitRead(il, constants, type);
                return;
            }
            LocalBuilder argument = il.DeclareLocal(typeof(Variant*));
            Label slow = il.DefineLabel();
            Label done = il.DefineLabel();
            il.Emit(OpCodes.Ldarg_3);
            il.Emit(OpCodes.Ldc_I4, position);
            il.Emit(OpCodes.Ble, slow);
            // args + (count - 1 - position)
            il.Emit(OpCodes.Ldarg_2);
            il.Emit(OpCodes.Ldarg_3);
            il.Emit(OpCodes.Ldc_I4, position + 1);
            il.Emit(OpCodes.Sub);
            il.Emit(OpCodes.Conv_I);
            il.Emit(OpCodes.Ldc_I4, Variant.Size);
            il.Emit(OpCodes.Mul);
            il.Emit(OpCodes.Add);
            il.Emit(OpCodes.Stloc, argument);
            il.Emit(OpCodes.Ldloc, argument);
            il.Emit(OpCodes.Ldind_U2);
            il.Emit(OpCodes.Ldc_I4, (int)direct.VarType);
            il.Emit(OpCodes.Bne_Un, slow);
            il.Emit(OpCodes.Ldloc, argument);
            il.Emit(OpCodes.Ldc_I4_8);
            il.Emit(OpCodes.Add);
            il.Emit(direct.Load);
            if (type == typeof(bool))
            {
                // VARIANT_BOOL: any non-zero value is true.
                il.Emit(OpCodes.Ldc_I4_0);
                il.Emit(OpCodes.Cgt_Un);
            }
            il.Emit(OpCodes.Br, done);
            il.MarkLabel(slow);
            il.Emit(OpCodes.Ldarg_2);
            il.Emit(OpCodes.Ldarg_3);
            il.Emit(OpCodes.Ldc_I4, position);
            il.Emit(OpCodes.Call, s_requiredArgumentAt);
            EmitRead(il, constants, type);
            il.MarkLabel(done);
        }

        private struct DirectLoad
        {
            public ushort VarType;
            public OpCode Load;

            public DirectLoad(ushort varType, OpCode load)
            {
                VarType = varType;
                Load = load;
            }
        }

        private static readonly Dictionary<System.Type, DirectLoad> s_directLoads = new Dictionary<System.Type, DirectLoad>
        {
            { typeof(int), new DirectLoad(VarType.I4, OpCodes.Ldind_I4) },
            { typeof(uint), new DirectLoad(VarType.UI4, OpCodes.Ldind_U4) },
            { typeof(long), new DirectLoad(VarType.I8, OpCodes.Ldind_I8) },
            { typeof(ulong), new DirectLoad(VarType.UI8, OpCodes.Ldind_I8) },
            { typeof(short), new DirectLoad(VarType.I2, OpCodes.Ldind_I2) },
            { typeof(ushort), new DirectLoad(VarType.UI2, OpCodes.Ldind_U2) },
            { typeof(sbyte), new DirectLoad(VarType.I1, OpCodes.Ldind_I1) },
            { typeof(byte), new DirectLoad(VarType.UI1, OpCodes.Ldind_U1) },
            { typeof(float), new DirectLoad(VarType.R4, OpCodes.Ldind_R4) },
            { typeof(double), new DirectLoad(VarType.R8, OpCodes.Ldind_R8) },
            { typeof(bool), new DirectLoad(VarType.Bool, OpCodes.Ldind_I2) },
        };

        private static void EmitOptionalArgument(ILGenerator il, List<object> constants, System.Type type,
                                                 int position, ParameterInfo optional)
        {
            il.Emit(OpCodes.Ldarg_2);
            il.Emit(OpCodes.Ldarg_3);
            il.Emit(OpCodes.Ldc_I4, position);
            il.Emit(OpCodes.Call, s_argumentAt);
            LocalBuilder argument = il.DeclareLocal(typeof(Variant*));
            il.Emit(OpCodes.Stloc, argument);
            Label omitted = il.DefineLabel();
            Label done = il.DefineLabel();
            il.Emit(OpCodes.Ldloc, argument);
            il.Emit(OpCodes.Brfalse, omitted);
            il.Emit(OpCodes.Ldloc, argument);
            EmitRead(il, constants, type);
            il.Emit(OpCodes.Br, done);
            il.MarkLabel(omitted);
            EmitDefault(il, constants, optional, type);
            il.MarkLabel(done);
        }

        /// <summary>With a Variant* on the stack, leaves its value as <paramref name="type"/>.</summary>
        private static void EmitRead(ILGenerator il, List<object> constants, System.Type type)
        {
            if (type == typeof(string))
            {
                EmitReadString(il);
                return;
            }
            if (IsObjectReference(type) || type == typeof(object))
            {
                EmitReadReference(il, constants, type);
                return;
            }
            MethodInfo reader = ArgumentConversion.For(type).Reader;
            if (reader != null)
            {
                il.Emit(OpCodes.Call, reader);
                return;
            }
            // The entry's general reader.
            EmitConstant(il, constants, type);
            il.Emit(OpCodes.Castclass, typeof(System.Type));
            il.Emit(OpCodes.Call, s_toType);
            il.Emit(OpCodes.Unbox_Any, type);
        }

        /// <summary>Class and interface types other than string and object: arguments our own wrappers carry.</summary>
        private static bool IsObjectReference(System.Type type)
        {
            return !type.IsValueType && !type.IsPointer && !type.IsByRef && !type.ContainsGenericParameters &&
                   type != typeof(object) && type != typeof(string);
        }

        /// <summary>
        /// With a Variant* on the stack, leaves its text: a VT_BSTR becomes a string in one copy, anything
        /// else takes the general reader with its coercions.
        /// </summary>
        private static void EmitReadString(ILGenerator il)
        {
            LocalBuilder argument = il.DeclareLocal(typeof(Variant*));
            Label slow = il.DefineLabel();
            Label done = il.DefineLabel();
            il.Emit(OpCodes.Stloc, argument);
            il.Emit(OpCodes.Ldloc, argument);
            il.Emit(OpCodes.Ldind_U2);
            il.Emit(OpCodes.Ldc_I4, (int)VarType.Bstr);
            il.Emit(OpCodes.Bne_Un, slow);
            EmitLoadPointerValue(il, argument);
            il.Emit(OpCodes.Call, s_bstrToString);
            il.Emit(OpCodes.Br, done);
            il.MarkLabel(slow);
            il.Emit(OpCodes.Ldloc, argument);
            il.Emit(OpCodes.Call, ArgumentConversion.For(typeof(string)).Reader);
            il.MarkLabel(done);
        }

        /// <summary>
        /// With a Variant* on the stack, leaves its object as <paramref name="type"/> (a class, an interface or
        /// object itself): a VT_DISPATCH of one of our wrappers whose object fits is taken as it is (one
        /// native lookup of the wrapper's handle, no allocation); anything else, and an object that does
        /// not fit, takes the general conversion.
        /// </summary>
        private static void EmitReadReference(ILGenerator il, List<object> constants, System.Type type)
        {
            LocalBuilder argument = il.DeclareLocal(typeof(Variant*));
            Label slow = il.DefineLabel();
            Label done = il.DefineLabel();
            il.Emit(OpCodes.Stloc, argument);
            il.Emit(OpCodes.Ldloc, argument);
            il.Emit(OpCodes.Ldind_U2);
            il.Emit(OpCodes.Ldc_I4, (int)VarType.Dispatch);
            il.Emit(OpCodes.Bne_Un, slow);
            EmitLoadPointerValue(il, argument);
            il.Emit(OpCodes.Call, s_ownObjectForInterface);
            if (type != typeof(object))
            {
                il.Emit(OpCodes.Isinst, type);
            }
            il.Emit(OpCodes.Dup);
            il.Emit(OpCodes.Brtrue, done);
            il.Emit(OpCodes.Pop);
            il.MarkLabel(slow);
            il.Emit(OpCodes.Ldloc, argument);
            if (type == typeof(object))
            {
                // An object parameter takes the value as it came.
                il.Emit(OpCodes.Call, ArgumentConversion.For(typeof(object)).Reader);
            }
            else
            {
                EmitConstant(il, constants, type);
                il.Emit(OpCodes.Castclass, typeof(System.Type));
                il.Emit(OpCodes.Call, s_toType);
                il.Emit(OpCodes.Castclass, type);
            }
            il.MarkLabel(done);
        }

        /// <summary>Pushes the pointer a VARIANT holds (a BSTR or an interface pointer).</summary>
        private static void EmitLoadPointerValue(ILGenerator il, LocalBuilder argument)
        {
            il.Emit(OpCodes.Ldloc, argument);
            il.Emit(OpCodes.Ldc_I4_8);
            il.Emit(OpCodes.Add);
            il.Emit(OpCodes.Ldind_I);
        }

        /// <summary>With a value of <paramref name="type"/> on the stack, writes it to the result VARIANT.</summary>
        private static void EmitWriteResult(ILGenerator il, System.Type type)
        {
            LocalBuilder value = il.DeclareLocal(type);
            il.Emit(OpCodes.Stloc, value);
            il.Emit(OpCodes.Ldarg, (short)4);
            il.Emit(OpCodes.Ldloc, value);
            MethodInfo writer;
            System.Type lookup = type.IsEnum ? System.Enum.GetUnderlyingType(type) : type;
            if (!s_writers.TryGetValue(lookup, out writer))
            {
                if (type.IsValueType)
                {
                    il.Emit(OpCodes.Box, type);
                }
                writer = s_writers[typeof(object)];
            }
            il.Emit(OpCodes.Call, writer);
        }

        private static void EmitConstant(ILGenerator il, List<object> constants, object value)
        {
            il.Emit(OpCodes.Ldarg_0);
            il.Emit(OpCodes.Ldc_I4, constants.Count);
            il.Emit(OpCodes.Ldelem_Ref);
            constants.Add(value);
        }

        private static void EmitDefault(ILGenerator il, List<object> constants, ParameterInfo parameter, System.Type type)
        {
            EmitConstant(il, constants, DefaultValue(parameter, type));
            il.Emit(OpCodes.Unbox_Any, type);
        }

        /// <summary>The value an omitted optional parameter takes.</summary>
        internal static object DefaultValue(ParameterInfo parameter, System.Type type)
        {
            object value = null;
            bool hasValue = false;
            try
            {
                value = parameter.DefaultValue;
                hasValue = !(value is System.DBNull) && !(value is Missing);
            }
            catch (System.FormatException)
            {
            }
            if (!hasValue)
            {
                if (type == typeof(object))
                {
                    return Missing.Value;
                }
                return type.IsValueType ? System.Activator.CreateInstance(type) : null;
            }
            if (value == null)
            {
                return type.IsValueType ? System.Activator.CreateInstance(type) : null;
            }
            System.Type underlying = System.Nullable.GetUnderlyingType(type) ?? type;
            if (underlying.IsEnum && !(value.GetType() == underlying))
            {
                return System.Enum.ToObject(underlying, value);
            }
            if (underlying != value.GetType() && value is System.IConvertible && underlying.IsPrimitive)
            {
                return System.Convert.ChangeType(value, underlying, System.Globalization.CultureInfo.InvariantCulture);
            }
            return value;
        }

        /// <summary>The reflective path for members with a parameter array.</summary>
        private sealed class ReflectionInvoker
        {
            private readonly DispatchCallable m_callable;

            public ReflectionInvoker(DispatchCallable callable)
            {
                m_callable = callable;
            }

            public void Invoke(object target, Variant* args, int count, Variant* result)
            {
                var method = (MethodInfo)m_callable.Member;
                ParameterInfo[] parameters = m_callable.Parameters;
                int fixedCount = parameters.Length - 1;
                var values = new object[parameters.Length];
                for (int i = 0; i < fixedCount; i++)
                {
                    ArgumentConversion conversion = m_callable.Conversion(i);
                    Variant* v = parameters[i].IsOptional
                        ? VariantReader.ArgumentAt(args, count, i)
                        : RequiredArgumentAt(args, count, i);
                    values[i] = v == null ? DefaultValue(parameters[i], conversion.Target) : conversion.Read(v);
                }
                System.Type arrayType = parameters[fixedCount].ParameterType;
                System.Type elementType = arrayType.GetElementType();
                ArgumentConversion element = ArgumentConversion.For(elementType);
                Variant* single = count == parameters.Length ? VariantReader.ArgumentAt(args, count, fixedCount) : null;
                System.Array rest = null;
                if (single != null)
                {
                    Variant scratch;
                    Variant* d = VariantReader.Dereference(single, &scratch);
                    if ((d->vt & VarType.Array) != 0)
                    {
                        rest = (System.Array)m_callable.Conversion(fixedCount).Read(single);
                    }
                }
                if (rest == null)
                {
                    int restCount = System.Math.Max(0, count - fixedCount);
                    rest = System.Array.CreateInstance(elementType, restCount);
                    for (int i = 0; i < restCount; i++)
                    {
                        Variant* v = VariantReader.ArgumentAt(args, count, fixedCount + i);
                        rest.SetValue(v == null ? null : element.Read(v), i);
                    }
                }
                values[fixedCount] = rest;
                object value;
                try
                {
                    value = method.Invoke(method.IsStatic ? null : target, values);
                }
                catch (TargetInvocationException e)
                {
                    System.Exception shown = InvocationExceptions.Unwrap(e);
                    if (shown == e)
                    {
                        throw;
                    }
                    System.Runtime.ExceptionServices.ExceptionDispatchInfo.Capture(shown).Throw();
                    throw;
                }
                if (method.ReturnType != typeof(void))
                {
                    VariantWriter.WriteObject(result, value);
                }
            }
        }
    }
}
