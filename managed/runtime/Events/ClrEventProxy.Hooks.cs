namespace VURurOrodozi
{
    // The hook methods bound into the produced delegates, found by name once (the two hook tables):
    // OnEvent0 ... OnEvent10 take that many arguments, OnEvent the (sender, EventArgs) shape; the R forms
    // return the callback's result converted to the handler's result type.
    internal sealed partial class ClrEventProxy
    {
        private void OnEvent(object sender, System.EventArgs e)
        {
            ClrEventHander handler = m_handler;
            if (handler != null)
                handler(m_callBack.Target, Pack(e, new object[] { sender, e }));
        }

        private T OnEventR<T>(object sender, System.EventArgs e)
        {
            return DeliverReturning<T>(new object[] { sender, e }, e);
        }

        private void OnEvent0()
        {
            Deliver(new object[0]);
        }

        private T OnEventR0<T>()
        {
            return DeliverReturning<T>(new object[0], null);
        }

        private void OnEvent1(object a0)
        {
            Deliver(new object[] { a0 });
        }

        private T OnEventR1<T>(object a0)
        {
            return DeliverReturning<T>(new object[] { a0 }, null);
        }

        private void OnEvent2(object a0, object a1)
        {
            Deliver(new object[] { a0, a1 });
        }

        private T OnEventR2<T>(object a0, object a1)
        {
            return DeliverReturning<T>(new object[] { a0, a1 }, null);
        }

        private void OnEvent3(object a0, object a1, object a2)
        {
            Deliver(new object[] { a0, a1, a2 });
        }

        private T OnEventR3<T>(object a0, object a1, object a2)
        {
            return DeliverReturning<T>(new object[] { a0, a1, a2 }, null);
        }

        private void OnEvent4(object a0, object a1, object a2, object a3)
        {
            Deliver(new object[] { a0, a1, a2, a3 });
        }

        private T OnEventR4<T>(object a0, object a1, object a2, object a3)
        {
            return DeliverReturning<T>(new object[] { a0, a1, a2, a3 }, null);
        }

        private void OnEvent5(object a0, object a1, object a2, object a3, object a4)
        {
            Deliver(new object[] { a0, a1, a2, a3, a4 });
        }

        private T OnEventR5<T>(object a0, object a1, object a2, object a3, object a4)
        {
            return DeliverReturning<T>(new object[] { a0, a1, a2, a3, a4 }, null);
        }

        private void OnEvent6(object a0, object a1, object a2, object a3, object a4, object a5)
        {
            Deliver(new object[] { a0, a1, a2, a3, a4, a5 });
        }

        private T OnEventR6<T>(object a0, object a1, object a2, object a3, object a4, object a5)
        {
            return DeliverReturning<T>(new object[] { a0, a1, a2, a3, a4, a5 }, null);
        }

        private void OnEvent7(object a0, object a1, object a2, object a3, object a4, object a5, object a6)
        {
            Deliver(new object[] { a0, a1, a2, a3, a4, a5, a6 });
        }

        private T OnEventR7<T>(object a0, object a1, object a2, object a3, object a4, object a5, object a6)
        {
            return DeliverReturning<T>(new object[] { a0, a1, a2, a3, a4, a5, a6 }, null);
        }

        private void OnEvent8(object a0, object a1, object a2, object a3, object a4, object a5, object a6, object a7)
        {
            Deliver(new object[] { a0, a1, a2, a3, a4, a5, a6, a7 });
        }

        private T OnEventR8<T>(object a0, object a1, object a2, object a3, object a4, object a5, object a6, object a7)
        {
            return DeliverReturning<T>(new object[] { a0, a1, a2, a3, a4, a5, a6, a7 }, null);
        }

        private void OnEvent9(object a0, object a1, object a2, object a3, object a4, object a5, object a6, object a7, object a8)
        {
            Deliver(new object[] { a0, a1, a2, a3, a4, a5, a6, a7, a8 });
        }

        private T OnEventR9<T>(object a0, object a1, object a2, object a3, object a4, object a5, object a6, object a7, object a8)
        {
            return DeliverReturning<T>(new object[] { a0, a1, a2, a3, a4, a5, a6, a7, a8 }, null);
        }

        private void OnEvent10(object a0, object a1, object a2, object a3, object a4, object a5, object a6, object a7, object a8, object a9)
        {
            Deliver(new object[] { a0, a1, a2, a3, a4, a5, a6, a7, a8, a9 });
        }

        private T OnEventR10<T>(object a0, object a1, object a2, object a3, object a4, object a5, object a6, object a7, object a8, object a9)
        {
            return DeliverReturning<T>(new object[] { a0, a1, a2, a3, a4, a5, a6, a7, a8, a9 }, null);
        }
    }
}
