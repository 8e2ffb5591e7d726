namespace VURurOrodozi.Interop
{
    /// <summary>
    /// .NET to VARIANT (design table): each writer fills a VARIANT that holds nothing yet; a null target
    /// (the caller wants no result) is ignored.
    /// </summary>
    internal static unsafe class VariantWriter
    {
        public static void WriteEmpty(Variant* r)
        {
            if (r != null)
            {
                r->vt = VarType.Empty;
            }
        }

        public static void WriteBoolean(Variant* r, bool value)
        {
            if (r != null)
            {
                r->vt = VarType.Bool;
                r->iVal = value ? (short)-1 : (short)0;
            }
        }

        public static void WriteSByte(Variant* r, sbyte value)
        {
            if (r != null)
            {
                r->vt = VarType.I1;
                r->cVal = value;
            }
        }

        public static void WriteByte(Variant* r, byte value)
        {
            if (r != null)
            {
                r->vt = VarType.UI1;
                r->bVal = value;
            }
        }

        public static void WriteInt16(Variant* r, short value)
        {
            if (r != null)
            {
                r->vt = VarType.I2;
                r->iVal = value;
            }
        }

        public static void WriteUInt16(Variant* r, ushort value)
        {
            if (r != null)
            {
                r->vt = VarType.UI2;
                r->uiVal = value;
            }
        }

        public static void WriteChar(Variant* r, char value)
        {
            WriteUInt16(r, value);
        }

        public static void WriteInt32(Variant* r, int value)
        {
            if (r != null)
            {
                r->vt = VarType.I4;
                r->lVal = value;
            }
        }

        public static void WriteUInt32(Variant* r, uint value)
        {
            if (r != null)
            {
                r->vt = VarType.UI4;
                r->ulVal = value;
            }
        }

        public static void WriteInt64(Variant* r, long value)
        {
            if (r != null)
            {
                r->vt = VarType.I8;
                r->llVal = value;
            }
        }

        public static void WriteUInt64(Variant* r, ulong value)
        {
            if (r != null)
            {
                r->vt = VarType.UI8;
                r->ullVal = value;
            }
        }

        public static void WriteSingle(Variant* r, float value)
        {
            if (r != null)
            {
                r->vt = VarType.R4;
                r->fltVal = value;
            }
        }

        public static void WriteDouble(Variant* r, double value)
        {
            if (r != null)
            {
                r->vt = VarType.R8;
                r->dblVal = value;
            }
        }

        public static void WriteIntPtr(Variant* r, System.IntPtr value)
        {
            WriteInt64(r, value.ToInt64());
        }

        public static void WriteUIntPtr(Variant* r, System.UIntPtr value)
        {
            WriteUInt64(r, value.ToUInt64());
        }

        public static void WriteDateTime(Variant* r, System.DateTime value)
        {
            if (r != null)
            {
                r->vt = VarType.Date;
                r->dblVal = value.ToOADate();
            }
        }

        public static void WriteDecimal(Variant* r, decimal value)
        {
            if (r != null)
            {
                WriteDecimalBytes((byte*)r, value);
                r->vt = VarType.Decimal;
            }
        }

        /// <summary>Writes a DECIMAL (16 bytes: reserved, scale, sign, Hi32, Lo64) at <paramref name="p"/>.</summary>
        public static void WriteDecimalBytes(byte* p, decimal value)
        {
            // System.Decimal is four ints: flags (scale and sign), hi, lo, mid.
            int* bits = (int*)&value;
            int flags = bits[0];
            *(ushort*)p = 0;
            p[2] = (byte)((flags >> 16) & 0xff);
            p[3] = (byte)((flags < 0) ? 0x80 : 0);
            *(uint*)(p + 4) = (uint)bits[1];
            *(ulong*)(p + 8) = ((ulong)(uint)bits[3] << 32) | (uint)bits[2];
        }

        public static void WriteString(Variant* r, string value)
        {
            if (r != null)
            {
                if (value == null)
                {
                    r->vt = VarType.Empty;
                    return;
                }
                r->ptr = AllocBstr(value);
                r->vt = VarType.Bstr;
            }
        }

        public static System.IntPtr AllocBstr(string value)
        {
            fixed (char* text = value)
            {
                System.IntPtr bstr = NativeMethods.SysAllocStringLen(text, (uint)value.Length);
                if (bstr == System.IntPtr.Zero)
                {
                    throw new System.OutOfMemoryException();
                }
                return bstr;
            }
        }

        /// <summary>Any value by its run-time type.</summary>
        public static void WriteObject(Variant* r, object value)
        {
            if (r == null)
            {
                return;
            }
            if (value == null)
            {
                r->vt = VarType.Empty;
                return;
            }
            // The commonest boxed values first, by exact type (no reflection for them).
            System.Type type = value.GetType();
            if (type == typeof(int))
            {
                WriteInt32(r, (int)value);
                return;
            }
            if (type == typeof(string))
            {
                WriteString(r, (string)value);
                return;
            }
            if (type == typeof(bool))
            {
                WriteBoolean(r, (bool)value);
                return;
            }
            if (type == typeof(double))
            {
                WriteDouble(r, (double)value);
                return;
            }
            // Enumerations report the type code of their underlying type, so they become that integer.
            switch (System.Type.GetTypeCode(type))
            {
                case System.TypeCode.DBNull: r->vt = VarType.Null; return;
                case System.TypeCode.Boolean: WriteBoolean(r, (bool)value); return;
                case System.TypeCode.Char: WriteChar(r, (char)value); return;
                case System.TypeCode.SByte: WriteSByte(r, System.Convert.ToSByte(value)); return;
                case System.TypeCode.Byte: WriteByte(r, System.Convert.ToByte(value)); return;
                case System.TypeCode.Int16: WriteInt16(r, System.Convert.ToInt16(value)); return;
                case System.TypeCode.UInt16: WriteUInt16(r, System.Convert.ToUInt16(value)); return;
                case System.TypeCode.Int32: WriteInt32(r, System.Convert.ToInt32(value)); return;
                case System.TypeCode.UInt32: WriteUInt32(r, System.Convert.ToUInt32(value)); return;
                case System.TypeCode.Int64: WriteInt64(r, System.Convert.ToInt64(value)); return;
                case System.TypeCode.UInt64: WriteUInt64(r, System.Convert.ToUInt64(value)); return;
                case System.TypeCode.Single: WriteSingle(r, (float)value); return;
                case System.TypeCode.Double: WriteDouble(r, (double)value); return;
                case System.TypeCode.Decimal: WriteDecimal(r, (decimal)value); return;
                case System.TypeCode.DateTime: WriteDateTime(r, (System.DateTime)value); return;
                case System.TypeCode.String: WriteString(r, (string)value); return;
            }
            if (value is System.IntPtr)
            {
                WriteIntPtr(r, (System.IntPtr)value);
                return;
            }
            if (value is System.UIntPtr)
            {
                WriteUIntPtr(r, (System.UIntPtr)value);
                return;
            }
            if (value is System.Reflection.Missing)
            {
                r->vt = VarType.Error;
                r->lVal = HResults.DISP_E_PARAMNOTFOUND;
                return;
            }
            System.Array array = value as System.Array;
            if (array != null)
            {
                ushort elementType = SafeArrayMarshaller.ElementVarType(array.GetType().GetElementType());
                r->ptr = SafeArrayMarshaller.FromArray(array, elementType);
                r->vt = (ushort)(VarType.Array | elementType);
                return;
            }
            ComObjectHolder holder = value as ComObjectHolder;
            if (holder != null)
            {
                System.IntPtr dispatch = holder.GetDispatchPointer();
                if (dispatch != System.IntPtr.Zero)
                {
                    r->ptr = dispatch;
                    r->vt = VarType.Dispatch;
                }
                else
                {
                    r->ptr = holder.GetUnknownPointer();
                    r->vt = VarType.Unknown;
                }
                return;
            }
            r->ptr = ComBridge.GetIDispatchForObject(value);
            r->vt = VarType.Dispatch;
        }

        /// <summary>
        /// Writes a by-reference parameter's value back through a VT_BYREF argument, in the VARTYPE the caller
        /// gave, releasing what the location held before. Arguments passed by value are left alone.
        /// </summary>
        public static void WriteBack(Variant* argument, object value)
        {
            if (argument == null || (argument->vt & VarType.ByRef) == 0 || argument->ptr == System.IntPtr.Zero)
            {
                return;
            }
            ushort vt = (ushort)(argument->vt & ~VarType.ByRef);
            void* location = (void*)argument->ptr;
            if (vt == VarType.Variant)
            {
                Variant* target = (Variant*)location;
                Variant fresh = default(Variant);
                WriteObject(&fresh, value);
                NativeMethods.VariantClear(target);
                *target = fresh;
                return;
            }
            Variant natural = default(Variant);
            WriteObject(&natural, value);
            Variant converted = natural;
            if (natural.vt != vt)
            {
                converted = default(Variant);
                int hr = (natural.vt & VarType.Array) != 0
                    ? HResults.DISP_E_TYPEMISMATCH
                    : NativeMethods.VariantChangeType(&converted, &natural, 0, vt);
                NativeMethods.VariantClear(&natural);
                if (hr < 0)
                {
                    throw new ArgumentConversionException(
                        hr == HResults.DISP_E_OVERFLOW ? hr : HResults.DISP_E_TYPEMISMATCH, (System.IntPtr)argument);
                }
            }
            ReleaseLocation(vt, location);
            StoreScalar(vt, location, &converted);
        }

        /// <summary>Frees what a typed location owns (BSTR, interface reference, array) before it is overwritten.</summary>
        private static void ReleaseLocation(ushort vt, void* location)
        {
            System.IntPtr old = *(System.IntPtr*)location;
            if ((vt & VarType.Array) != 0)
            {
                if (old != System.IntPtr.Zero)
                {
                    NativeMethods.SafeArrayDestroy(old);
                }
                return;
            }
            switch (vt)
            {
                case VarType.Bstr:
                    NativeMethods.SysFreeString(old);
                    break;
                case VarType.Dispatch:
                case VarType.Unknown:
                    if (old != System.IntPtr.Zero)
                    {
                        NativeMethods.ComRelease(old);
                    }
                    break;
            }
        }

        private static void StoreScalar(ushort vt, void* location, Variant* value)
        {
            if ((vt & VarType.Array) != 0)
            {
                *(System.IntPtr*)location = value->ptr;
                return;
            }
            if (vt == VarType.Decimal)
            {
                // A DECIMAL is 16 bytes; its first two are reserved (the tag inside a VARIANT).
                ((ulong*)location)[0] = ((ulong*)value)[0] & ~0xffffUL;
                ((ulong*)location)[1] = ((ulong*)value)[1];
                return;
            }
            switch (VarTypeLayout.Width(vt))
            {
                case 1:
                    *(byte*)location = value->bVal;
                    break;
                case 2:
                    *(ushort*)location = value->uiVal;
                    break;
                case 4:
                    *(uint*)location = value->ulVal;
                    break;
                case 8:
                    *(ulong*)location = value->ullVal;
                    break;
                default:
                    throw new ArgumentConversionException(HResults.DISP_E_BADVARTYPE, System.IntPtr.Zero);
            }
        }
    }
}
